#include "widgets/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vornik {

namespace {

void CentreIn(QWidget *window, const QRect &area)
{
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

void CentreOnScreenOf(QWidget *window, const QWidget *placeHolder)
{
    const QScreen *screen = placeHolder->screen() != nullptr ? placeHolder->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
        CentreIn(window, screen->availableGeometry());
}

} // namespace

void CentreOver(QWidget *window, const QWidget *owner)
{
    // A maximised owner fills its screen's free area, also before the window system has given it
    // that geometry (the start-up makes the windows right after maximising the main window).
    if (owner == nullptr || owner->isMaximized())
        CentreOnScreenOf(window, owner != nullptr ? owner : window);
    else
        CentreIn(window, owner->frameGeometry());
}

void CentreOnScreen(QWidget *window)
{
    CentreOnScreenOf(window, window);
}

void MakeToolWindow(QWidget *window)
{
    window->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
}

} // namespace vornik
