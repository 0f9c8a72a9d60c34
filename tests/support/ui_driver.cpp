/*
 * Helpers that drive Qt widgets with QTest's synthetic mouse and key events. Row actions find the
 * row through rowCentre, which scrolls it into view and returns its centre in viewport
 * coordinates, then send the click to the view's viewport. Menu actions look up an action by its
 * exact text with actionNamed and click the centre of its geometry. Each helper returns false or
 * nullptr instead of clicking when its target is missing.
 */
#include "support/ui_driver.h"

#include "ui/tree_list_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <optional>

namespace vornik::test {

namespace {

// The middle of the item's row in viewport coordinates, scrolled into view; nothing when no row.
std::optional<QPoint> rowCentre(TreeListView *view, int itemIndex)
{
    QTreeWidgetItem *row = view->rowOf(itemIndex);
    if (row == nullptr)
        return std::nullopt;
    // Scrolling first puts the rectangle inside the viewport, so the click lands on the row.
    view->scrollToItem(row);
    return view->visualItemRect(row).center();
}

QAction *actionNamed(const QWidget *owner, const QString &text)
{
    for (QAction *action : owner->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

bool clickRow(TreeListView *view, int itemIndex)
{
    const std::optional<QPoint> at = rowCentre(view, itemIndex);
    if (!at)
        return false;
    // The point is in viewport coordinates, so the viewport receives the click, not the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, *at);
    return true;
}

bool doubleClickRow(TreeListView *view, int itemIndex)
{
    const std::optional<QPoint> at = rowCentre(view, itemIndex);
    if (!at)
        return false;
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, *at);
    return true;
}

QMenu *openContextMenu(TreeListView *view, int itemIndex)
{
    const std::optional<QPoint> at = rowCentre(view, itemIndex);
    if (!at)
        return nullptr;
    QWidget *viewport = view->viewport();
    QTest::mouseClick(viewport, Qt::RightButton, {}, *at);
    // The window system turns a right click into this event; QTest's clicks do not.
    QContextMenuEvent request(QContextMenuEvent::Mouse, *at, viewport->mapToGlobal(*at));
    QApplication::sendEvent(viewport, &request);
    // The menu the view popped up in answer, or nullptr when it showed none.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Waiting for exposure lets a following clickMenuItem hit the menu at its final place.
    if (menu == nullptr || !QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

bool clickMenuItem(QMenu *menu, const QString &item)
{
    QAction *action = actionNamed(menu, item);
    // actionGeometry only gives a usable place to click while the menu is shown.
    if (action == nullptr || !menu->isVisible())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

QString shownTitle(QWidget *window)
{
    // The window system's own window exists once the widget has been made native.
    window->winId();
    // The winId call above makes windowHandle non-null here.
    return window->windowHandle()->title();
}

bool clickWindowButton(QWidget *window, const QString &text)
{
    // Only direct children are searched, so a button with the same text inside a group is not
    // taken.
    for (QPushButton *button : window->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

bool chooseMenuItem(QMainWindow *window, const QString &menu, const QString &item)
{
    QMenuBar *bar = window->menuBar();
    QAction *title = actionNamed(bar, menu);
    if (title == nullptr || title->menu() == nullptr)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu *popup = title->menu();
    // The popup may show only after the click returns, so up to two seconds are allowed for it.
    if (!QTest::qWaitFor([popup] { return popup->isVisible(); }, 2000))
        return false;
    return clickMenuItem(popup, item);
}

} // namespace vornik::test
