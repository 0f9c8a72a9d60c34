#pragma once

#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

namespace vornik {

// The playback window of the video editor: black, with the clip's picture stretched over all of
// it. A click anywhere asks for the clip to stop and closes the window, whoever plays into it.
class TVideo : public QWidget {
    Q_OBJECT

public:
    explicit TVideo(QWidget *mainWindow = nullptr);

    // Where the player puts the pictures; it lives as long as the window.
    QVideoSink *videoSink() { return &m_sink; }
    // Shows the window; the first showing puts it in the middle of the main window.
    void showOverMainWindow();
    // The picture last shown, empty before the first one.
    const QVideoFrame &frame() const { return m_frame; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QVideoSink m_sink;
    QVideoFrame m_frame;
    bool m_placed = false;
};

} // namespace vornik
