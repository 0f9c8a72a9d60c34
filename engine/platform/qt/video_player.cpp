/*
 * Keeps at most one playback alive and builds it afresh for each new clip name. Each playback
 * wires its own player, sink and audio output so that every new video frame is kept as an image.
 * The end of the media sets a flag that then stays set, and any failure's reason is kept. The
 * getters read those fields and give an empty or false value when nothing plays.
 */
#include "engine/platform/qt/video_player.h"

#include "engine/platform/qt/media_failure.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace vornik::engine {

struct VideoPlayer::Playback {
    explicit Playback(const QString &clip);

    QString file;
    QImage picture;
    bool ended = false;
    QString failure;
    QAudioOutput output;
    QVideoSink sink;
    // Declared last, so it goes first, before the sink and the output it plays into.
    QMediaPlayer player;
};

VideoPlayer::Playback::Playback(const QString &clip) : file(clip)
{
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink,
                     [this](const QVideoFrame &frame) { picture = frame.toImage(); });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player, [this](QMediaPlayer::MediaStatus status) {
        ended = ended || status == QMediaPlayer::EndOfMedia;
    });
    TellMediaFailure(player, [this](const QString &reason) { failure = reason; });
    player.setAudioOutput(&output);
    player.setVideoSink(&sink);
    player.setSource(QUrl::fromLocalFile(clip));
    player.play();
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setClip(const QString &file)
{
    // When nothing plays, the name is compared with an empty one, so an empty name then changes
    // nothing and a playing clip is never restarted by its own name.
    if ((m_playback ? m_playback->file : QString()) == file)
        return;
    // The old playback is destroyed before the new one is made, so two never play together.
    m_playback.reset();
    if (!file.isEmpty())
        m_playback = std::make_unique<Playback>(file);
}

QImage VideoPlayer::picture() const
{
    return m_playback ? m_playback->picture : QImage();
}

bool VideoPlayer::ended() const
{
    return m_playback && m_playback->ended;
}

QString VideoPlayer::failure() const
{
    return m_playback ? m_playback->failure : QString();
}

} // namespace vornik::engine
