#include "ui/tloading.h"

#include "ui/banner_art.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace vornik {

namespace {
// What the banner lets run while it waits for the window system to show it: the window system's
// own events, no input, no timers, no sockets.
constexpr QEventLoop::ProcessEventsFlags kWindowSystemOnly =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
// A window system that takes longer to show the window leaves the banner blank rather than hold up
// the operation.
constexpr int kShowWaitMs = 500;
constexpr int kTextLeft = 24;
constexpr int kTextTop = 28;
constexpr int kTextPixelHeight = 19;
} // namespace

TLoading::TLoading(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Идет обработка данных:"));
    setFixedSize(ProgressBanner().size());
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TLoading::setText(const QString &text)
{
    m_text = text;
    paintNow();
}

void TLoading::show()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::show();
    raise();
    waitUntilShown();
    paintNow();
}

void TLoading::waitUntilShown()
{
    // The window system keeps nothing drawn into a window it has not shown yet.
    const QWindow *window = windowHandle();
    QElapsedTimer waited;
    waited.start();
    while (window != nullptr && !window->isExposed() && waited.elapsed() < kShowWaitMs) {
        QCoreApplication::processEvents(kWindowSystemOnly);
        QThread::msleep(1);
    }
}

void TLoading::hide()
{
    QWidget::hide();
}

void TLoading::paintNow()
{
    if (!isVisible())
        return;
    // The caller keeps the thread busy, so the banner is drawn here and now. Nothing else runs:
    // handling events would fire the canvas and preview timers and the user's input in the middle
    // of the operation.
    repaint();
}

void TLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, ProgressBanner());
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(kTextPixelHeight);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetrics metrics(font);
    painter.drawText(kTextLeft, kTextTop + metrics.ascent(), m_text);
}

} // namespace vornik
