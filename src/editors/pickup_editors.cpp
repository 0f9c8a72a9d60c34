/*
 * Builds each pickup kind's editor as the common ObjectEditor frame with its own layout. Each
 * constructor passes only the kind, the captions of the window and its groups and, for some kinds,
 * a sound filter or resizing. All reading, saving and closing stays in ObjectEditor.
 */
#include "editors/pickup_editors.h"

#include "core/catalogue/kinds.h"

namespace vornik {

// Designated initializers must follow the declaration order of EditorLayout's fields, so a field
// added here goes in that order; fields left out take their defaults.
TP_Health::TP_Health(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kHealth,
                    .caption = QStringLiteral("Настройка аптечки:"),
                    .iconGroup = QStringLiteral("Иконка:"),
                    .textureGroup = QStringLiteral("Текстура:"),
                    .soundGroup = QStringLiteral("Звук при поднятии:"),
                    .soundFilter = kSupportedSoundsFilter,
                    .settingsGroup = QStringLiteral("Настройка:")},
                   parent)
{
}

// No soundFilter is given here, so the card's sound group gets whatever EditorLayout holds when
// that field is left out.
TP_Karta::TP_Karta(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kCard,
                    .caption = QStringLiteral("Свойства карточки доступа:"),
                    .iconGroup = QStringLiteral("Иконка:"),
                    .textureGroup = QStringLiteral("Текстура:"),
                    .soundGroup = QStringLiteral("Звук при поднятии:"),
                    .settingsGroup = QStringLiteral("Настройка")},
                   parent)
{
}

// The kind value is what kind() returns for this editor, through m_layout.kind.
TP_Weapon::TP_Weapon(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kWeapon,
                    .caption = QStringLiteral("Настройка оружия:"),
                    .iconGroup = QStringLiteral("Иконка"),
                    .textureGroup = QStringLiteral("Текстура"),
                    .soundGroup = QStringLiteral("Звук при поднятии:"),
                    .settingsGroup = QStringLiteral("Настройка")},
                   parent)
{
}

TP_Patron::TP_Patron(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kAmmo,
                    .caption = QStringLiteral("Настройка патрона:"),
                    .iconGroup = QStringLiteral("Иконка:"),
                    .textureGroup = QStringLiteral("Текстура:"),
                    .soundGroup = QStringLiteral("Звук при поднятии:"),
                    .soundFilter = kSupportedSoundsFilter,
                    .settingsGroup = QStringLiteral("Настройка:")},
                   parent)
{
}

// Alone among these editors, this window may be resized; the others leave resizable unset.
TP_Brona::TP_Brona(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kArmour,
                    .caption = QStringLiteral("Настройка бронежелета:"),
                    .resizable = true,
                    .iconGroup = QStringLiteral("Иконка:"),
                    .textureGroup = QStringLiteral("Текстура:"),
                    .soundGroup = QStringLiteral("Звук при поднятии:"),
                    .soundFilter = kSupportedSoundsFilter,
                    .settingsGroup = QStringLiteral("Настройка:")},
                   parent)
{
}

} // namespace vornik
