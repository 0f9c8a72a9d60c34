#include "editors/tvideo.h"

#include "widgets/window_placement.h"

#include <QMouseEvent>
#include <QPainter>

namespace vornik {

namespace {

constexpr QSize kFirstSize(590, 373);

} // namespace

TVideo::TVideo(QWidget *mainWindow) : QWidget(mainWindow)
{
    // A tool window with a title and no buttons: only a click on the picture closes it.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Проигрывание видео (для закрытия нажмите на экран :) )"));
    setCursor(Qt::PointingHandCursor);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    resize(kFirstSize);
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        m_frame = frame;
        update();
    });
}

void TVideo::showOverMainWindow()
{
    if (!m_placed) {
        CentreOver(this, parentWidget());
        m_placed = true;
    }
    show();
    raise();
}

void TVideo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_frame.isValid())
        return;
    // The picture fills the whole window whatever its shape, as the window is resized.
    QVideoFrame frame = m_frame;
    frame.paint(&painter, QRectF(rect()), {Qt::black, Qt::IgnoreAspectRatio, {}});
}

void TVideo::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit clicked();
    close();
}

} // namespace vornik
