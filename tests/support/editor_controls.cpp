/*
 * Finds a window's group boxes and buttons by the texts the user sees. `Button` searches the named
 * group, or the window itself when the caption is empty, and returns nullptr when either the group
 * or the button is missing.
 */
#include "support/editor_controls.h"

#include <QGroupBox>
#include <QPushButton>

namespace vornik::test {

QGroupBox *Group(QWidget &window, const QString &caption)
{
    for (QGroupBox *group : window.findChildren<QGroupBox *>())
        if (group->title() == caption)
            return group;
    return nullptr;
}

QPushButton *Button(QWidget &window, const QString &groupCaption, const QString &text)
{
    QWidget *parent = groupCaption.isEmpty() ? &window : Group(window, groupCaption);
    if (parent == nullptr)
        return nullptr;
    // Only direct children are searched, so a button inside a nested group is never taken for the
    // window's own button with the same text.
    for (QPushButton *button : parent->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace vornik::test
