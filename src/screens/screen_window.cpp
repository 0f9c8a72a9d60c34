#include "screens/screen_window.h"

#include "core/interaction/error_guard.h"
#include "core/project/editor_context.h"
#include "core/project/open_project.h"
#include "widgets/window_placement.h"

#include <QShowEvent>

namespace vornik {

ScreenWindow::ScreenWindow(EditorContext &context, QWidget *toolOwner)
    : QWidget(toolOwner)
    , m_context(context)
    , m_toolOwner(toolOwner)
{
    if (toolOwner != nullptr)
        MakeToolWindow(this);
}

void ScreenWindow::open()
{
    if (!m_context.project.isOpen())
        return;
    if (!isVisible()) {
        // An ordinary window starts in the middle of the screen, then stays where the user leaves it.
        if (m_toolOwner != nullptr)
            CentreOver(this, m_toolOwner);
        else if (!m_placed)
            CentreOnScreen(this);
        m_placed = true;
        show();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void ScreenWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window system shows a window again after it was minimised; that is no new showing.
    if (!event->spontaneous())
        RunGuarded(m_context.dialogs, [this] { readPictures(); });
}

} // namespace vornik
