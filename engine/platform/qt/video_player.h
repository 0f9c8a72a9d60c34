#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace vornik::engine {

// Plays the clip the game shows through the media layer: its pictures come as images for the
// game's frame, its sound goes to the sound device when there is one.
class VideoPlayer {
public:
    VideoPlayer();
    ~VideoPlayer();

    // Plays the file from its start; an empty name stops. The same name again changes nothing.
    void setClip(const QString &file);

    // The clip's latest picture; empty before the first one.
    QImage picture() const;
    // The clip has come to its end.
    bool ended() const;
    // Why the media layer could not play the clip; empty while it can.
    QString failure() const;

private:
    struct Playback;
    std::unique_ptr<Playback> m_playback;
};

} // namespace vornik::engine
