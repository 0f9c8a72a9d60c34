/*
 * Builds the wall and door editors by handing ObjectEditor a description of which groups to show.
 * The wall gets a resizable mask with icon and texture groups only. The door adds a sound group
 * with the supported-sounds filter and a settings group.
 */
#include "editors/wall_door_editors.h"

#include "core/catalogue/kinds.h"

namespace vornik {

TP_Wall::TP_Wall(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kWall,
                    .caption = QStringLiteral("Настройка стены:"),
                    .resizable = true,
                    .iconGroup = QStringLiteral("Иконка"),
                    .textureGroup = QStringLiteral("Текстура")},
                   parent)
{
}

// The only differences from the wall are the trailing colons in the group captions and the added
// sound and settings groups.
TP_Door::TP_Door(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kDoor,
                    .caption = QStringLiteral("Настройка двери:"),
                    .resizable = true,
                    .iconGroup = QStringLiteral("Иконка:"),
                    .textureGroup = QStringLiteral("Текстура:"),
                    .soundGroup = QStringLiteral("Открытие/закрытие:"),
                    .soundFilter = kSupportedSoundsFilter,
                    .settingsGroup = QStringLiteral("Настройка:")},
                   parent)
{
}

} // namespace vornik
