/*
 * Plays one file through a QMediaPlayer made afresh for each open, with the audio output held by
 * the object and the video sink kept for later files. open waits in a local event loop until the
 * media is loaded or refused, or the timeout passes. On failure it destroys the player before
 * throwing. close stops and clears the source before the player goes.
 */
#include "core/media/qt_media_player.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace vornik {

namespace {

// Loading a short local file takes a fraction of this even on a slow machine.
constexpr std::chrono::seconds kOpenTimeout{3};

bool loaded(const QMediaPlayer &player)
{
    const QMediaPlayer::MediaStatus status = player.mediaStatus();
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia
           || status == QMediaPlayer::BufferedMedia;
}

bool refused(const QMediaPlayer &player)
{
    return player.error() != QMediaPlayer::NoError || player.mediaStatus() == QMediaPlayer::InvalidMedia;
}

} // namespace

void QtMediaPlayer::open(const QString &path)
{
    close();
    // A new player per file means no status or error left from an earlier file can end the wait
    // below.
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(&m_output);
    m_player->setVideoSink(m_videoSink);
    m_player->setSource(QUrl::fromLocalFile(path));
    const QString reason = waitUntilLoaded();
    if (!reason.isEmpty()) {
        close();
        throw VornikError(messages::cannotOpenSound(path, reason));
    }
}

void QtMediaPlayer::play()
{
    if (m_player)
        m_player->play();
}

void QtMediaPlayer::stop()
{
    if (!m_player)
        return;
    m_player->stop();
    m_player->setPosition(0);
}

void QtMediaPlayer::close()
{
    if (!m_player)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
    m_player.reset();
}

void QtMediaPlayer::setVideoOutput(QVideoSink *sink)
{
    m_videoSink = sink;
    if (m_player)
        m_player->setVideoSink(sink);
}

QString QtMediaPlayer::waitUntilLoaded()
{
    QMediaPlayer &player = *m_player;
    const auto settled = [&player] { return loaded(player) || refused(player); };
    // The status may already be settled when setSource returns, and then no signal would end the
    // loop, so it only runs when needed.
    if (!settled()) {
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&] {
            if (settled())
                loop.quit();
        });
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
        timeout.start(kOpenTimeout);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Refusal is checked before the timeout so a late error still gives its own reason; an empty
    // error text falls back to a general message.
    if (refused(player))
        return player.errorString().isEmpty() ? messages::soundNotPlayable() : player.errorString();
    if (!loaded(player))
        return messages::soundOpenTimedOut(int(kOpenTimeout.count()));
    return QString();
}

} // namespace vornik
