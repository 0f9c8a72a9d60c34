#pragma once

#include "editors/object_editor.h"

namespace vornik {

class EnemyTextures;

// "Враг": health, rate of fire and damage, the shot sound, and the walking and shooting textures.
class TP_Vrag : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Vrag(EditorServices &services, QWidget *parent = nullptr);

    EnemyTextures &textures() const;
};

} // namespace vornik
