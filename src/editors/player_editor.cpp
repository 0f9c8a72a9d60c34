/*
 * Builds the player editor on the common frame, centred on the desktop with its own opening text,
 * and hands the frame a factory that makes a PlayerMedia on the window's staging folder.
 */
#include "editors/player_editor.h"

#include "core/catalogue/kinds.h"
#include "editors/player_media.h"

namespace vornik {

TP_Player::TP_Player(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kPlayer,
                    .caption = QStringLiteral("Настройка игрока:"),
                    .centredOnDesktop = true,
                    .iconGroup = QStringLiteral("Иконка"),
                    .openingText = QStringLiteral("Подготовка загрузки..."),
                    .notesText = QStringLiteral("Любая ваша информация о игроке"),
                    // On the first page the notes keep a few lines, so the window fits 1024 by 768.
                    .notesHeight = 100,
                    .media = [](EditorServices &services, const QString &staging) { return std::make_unique<PlayerMedia>(services, staging); }},
                   parent)
{
}

// The downcast holds because the layout's media factory makes only a PlayerMedia; any other
// factory would make it undefined.
PlayerMedia &TP_Player::player() const
{
    return static_cast<PlayerMedia &>(*media());
}

} // namespace vornik
