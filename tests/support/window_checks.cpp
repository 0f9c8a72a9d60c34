#include "support/window_checks.h"

#include <QWidget>

namespace vornik::test {

QString ToolWindowFault(const QWidget &window, const QWidget &owner)
{
    if (!window.isVisible() || !window.isWindow())
        return QStringLiteral("not shown as a window of its own");
    if (window.parentWidget() != &owner)
        return QStringLiteral("not owned by the main window");
    if (!window.windowFlags().testFlag(Qt::Tool) || !window.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return QStringLiteral("not a tool window on top");
    const QPoint offset = window.frameGeometry().center() - owner.frameGeometry().center();
    // Centred to within the window frame's width: the placement centres the inner size.
    const QSize frame = window.frameGeometry().size() - window.size();
    if (qAbs(offset.x()) > frame.width() / 2 + 1 || qAbs(offset.y()) > frame.height() / 2 + 1)
        return QStringLiteral("off the main window's middle by %1,%2").arg(offset.x()).arg(offset.y());
    return {};
}

} // namespace vornik::test
