#pragma once

#include "editors/object_editor.h"

namespace vornik {

// The editors of the invisible level objects.

// "Свет": height, brightness, blinking and colour.
class TP_Light : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Light(EditorServices &services, QWidget *parent = nullptr);
};

// "Зона": what reaching it does.
class TP_Zone : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Zone(EditorServices &services, QWidget *parent = nullptr);
};

} // namespace vornik
