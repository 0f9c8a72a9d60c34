/*
 * Configures ObjectEditor for the light and zone kinds with an icon group and a settings block
 * beside the mask and notes every editor has; neither sets a texture, a sound or kind media.
 */
#include "editors/light_zone_editors.h"

#include "core/catalogue/kinds.h"

namespace vornik {

TP_Light::TP_Light(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kLight,
                    .caption = QStringLiteral("Настройка света:"),
                    .resizable = true,
                    .iconGroup = QStringLiteral("Иконка:"),
                    .settingsGroup = QStringLiteral("Настройка:")},
                   parent)
{
}

TP_Zone::TP_Zone(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kZone,
                    .caption = QStringLiteral("Настройка зоны:"),
                    .iconGroup = QStringLiteral("Иконка"),
                    .settingsGroup = QStringLiteral("Настройка действия")},
                   parent)
{
}

} // namespace vornik
