#include "widgets/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vornik {

namespace {

const QScreen *ScreenAt(const QPoint &point, const QWidget *fallback)
{
    if (const QScreen *screen = QGuiApplication::screenAt(point))
        return screen;
    return fallback->screen() != nullptr ? fallback->screen() : QGuiApplication::primaryScreen();
}

// A window centred over a small owner, or bigger than its screen, would hang over the screen's
// edge with its title bar out of reach: it is moved into the screen's free area, and one bigger
// than that area keeps its top-left corner in sight.
void KeepInside(QWidget *window, const QScreen *screen)
{
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    // A window that is inside already stays exactly where it was centred.
    if (x != frame.left() || y != frame.top())
        window->move(window->pos() + QPoint(x - frame.left(), y - frame.top()));
}

void CentreIn(QWidget *window, const QRect &area, const QScreen *screen)
{
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    KeepInside(window, screen);
}

void CentreOnScreenOf(QWidget *window, const QWidget *placeHolder)
{
    const QScreen *screen = placeHolder->screen() != nullptr ? placeHolder->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
        CentreIn(window, screen->availableGeometry(), screen);
}

} // namespace

void CentreOver(QWidget *window, const QWidget *owner)
{
    // A maximised owner fills its screen's free area, also before the window system has given it
    // that geometry (the start-up makes the windows right after maximising the main window).
    if (owner == nullptr || owner->isMaximized())
        CentreOnScreenOf(window, owner != nullptr ? owner : window);
    else
        CentreIn(window, owner->frameGeometry(), ScreenAt(owner->frameGeometry().center(), owner));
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
