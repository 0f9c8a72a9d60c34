#pragma once

#include "editors/object_editor.h"

namespace vornik {

class PlayerMedia;

// "Игрок": the player's health and armour, sounds, weapons and screen, on the common frame.
class TP_Player : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Player(EditorServices &services, QWidget *parent = nullptr);

    PlayerMedia &player() const;
};

} // namespace vornik
