#include "engine/platform/qt/media_failure.h"

#include "core/error/messages.h"

#include <QMediaPlayer>

#include <memory>

namespace vornik::engine {

void TellMediaFailure(QMediaPlayer &player, const std::function<void(const QString &reason)> &tell)
{
    // A broken file may bring both an error and an invalid status; the first says it.
    auto told = std::make_shared<bool>(false);
    const auto once = [told, tell](const QString &reason) {
        if (!std::exchange(*told, true))
            tell(reason.isEmpty() ? vornik::messages::soundNotPlayable() : reason);
    };
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player, [once](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            once(QString());
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &player,
                     [once](QMediaPlayer::Error, const QString &reason) { once(reason); });
}

} // namespace vornik::engine
