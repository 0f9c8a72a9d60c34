#pragma once

#include "editors/object_editor.h"

namespace vornik {

// The editors of the level's solid pieces.

// "Стена": icon, mask, texture and notes only.
class TP_Wall : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Wall(EditorServices &services, QWidget *parent = nullptr);
};

// "Дверь": the access level it needs, and its opening sound.
class TP_Door : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Door(EditorServices &services, QWidget *parent = nullptr);
};

} // namespace vornik
