/*
 * Configures ObjectEditor for the enemy kind: icon, shot-sound and settings groups, no plain
 * texture group, and an EnemyTextures as the kind media that textures() hands back.
 */
#include "editors/enemy_editor.h"

#include "core/catalogue/kinds.h"
#include "editors/editor_services.h"
#include "editors/enemy_textures.h"

namespace vornik {

TP_Vrag::TP_Vrag(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kEnemy,
                    .caption = QStringLiteral("Настройка врага:"),
                    .resizable = true,
                    .iconGroup = QStringLiteral("Иконка"),
                    .soundGroup = QStringLiteral("Звук стрельбы:"),
                    .soundFilter = kSupportedSoundsFilter,
                    .settingsGroup = QStringLiteral("Настройка"),
                    .media = [](EditorServices &services, const QString &) -> std::unique_ptr<KindMedia> {
                        return std::make_unique<EnemyTextures>(services.context);
                    }},
                   parent)
{
}

EnemyTextures &TP_Vrag::textures() const
{
    // The static cast holds only because this class's media factory always makes an EnemyTextures.
    return static_cast<EnemyTextures &>(*media());
}

} // namespace vornik
