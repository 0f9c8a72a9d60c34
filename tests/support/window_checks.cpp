#include "support/window_checks.h"

#include <QScreen>
#include <QWidget>

namespace vornik::test {

QString ToolWindowFault(const QWidget &window, const QWidget &owner, Centred centred)
{
    if (!window.isVisible() || !window.isWindow())
        return QStringLiteral("not shown as a window of its own");
    if (window.parentWidget() != &owner)
        return QStringLiteral("not owned by the main window");
    if (!window.windowFlags().testFlag(Qt::Tool) || !window.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return QStringLiteral("not a tool window on top");
    // Centred to within the window frame's width: the placement centres the inner size.
    const QSize frame = window.frameGeometry().size() - window.size();
    if (centred == Centred::OverOwner) {
        const QPoint offset = window.frameGeometry().center() - owner.frameGeometry().center();
        if (qAbs(offset.x()) > frame.width() / 2 + 1 || qAbs(offset.y()) > frame.height() / 2 + 1)
            return QStringLiteral("off the main window's middle by %1,%2").arg(offset.x()).arg(offset.y());
        return {};
    }
    const QRect area = window.screen()->availableGeometry();
    const QRect placed = window.frameGeometry();
    const QPoint offset = placed.center() - area.center();
    // Along each side: in the middle of the area, or from its start when the window is bigger.
    const bool xFits = placed.width() <= area.width() ? qAbs(offset.x()) <= frame.width() / 2 + 1 : placed.left() == area.left();
    const bool yFits = placed.height() <= area.height() ? qAbs(offset.y()) <= frame.height() / 2 + 1 : placed.top() == area.top();
    if (!xFits || !yFits)
        return QStringLiteral("off the screen's middle by %1,%2").arg(offset.x()).arg(offset.y());
    return {};
}

} // namespace vornik::test
