#pragma once

#include "editors/object_editor.h"

namespace vornik {

// The editors of the items the player picks up.

// "Аптечка": the health it adds.
class TP_Health : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Health(EditorServices &services, QWidget *parent = nullptr);
};

// "Доступ": the access card and its level.
class TP_Karta : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Karta(EditorServices &services, QWidget *parent = nullptr);
};

// "Оружие": the weapon number it gives.
class TP_Weapon : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Weapon(EditorServices &services, QWidget *parent = nullptr);
};

// "Патрон": the weapon it is for and the rounds it adds.
class TP_Patron : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Patron(EditorServices &services, QWidget *parent = nullptr);
};

// "Броня": the armour it adds.
class TP_Brona : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Brona(EditorServices &services, QWidget *parent = nullptr);
};

} // namespace vornik
