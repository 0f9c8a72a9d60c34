/*
 * Shows a TreeList as a one-column QTreeWidget with one row per item, where m_rows maps a 1-based
 * item index to its row. refresh() rebuilds every row from the list's depths and texts, highlights
 * the list's selected item and closes again each line the user had closed. Closed lines are kept
 * in m_closedLines by text path, so they survive the rebuild. The list's selection is the data and
 * the highlight follows it: clicks set it through the mouse handlers. With m_onlyClicksSelect set,
 * release and key handlers move the highlight back after any other movement.
 */
#include "ui/tree_list_view.h"

#include "core/treelist/tree_list.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace vornik {

TreeListView::TreeListView(TreeList &list, QWidget *parent)
    : QTreeWidget(parent)
    , m_list(list)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Double clicks get no built-in expanding here; mouseDoubleClickEvent opens or closes the line
    // itself.
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *row) {
        // With only clicks selecting, a current-row change from keys or a drag leaves the list
        // alone; the release and key handlers then move the highlight back.
        if (m_onlyClicksSelect)
            return;
        // Index 0 means the row is not one of m_rows (for example null), so the list's selection
        // stays as it is.
        if (const int index = itemIndexOf(row); index > 0)
            m_list.setSelected(index);
    });
    // Lines are remembered by text path, not by row pointer, because refresh() deletes every row
    // and makes new ones.
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *row) { m_closedLines.insert(linePath(row)); });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *row) { m_closedLines.remove(linePath(row)); });
    refresh();
}

void TreeListView::refresh()
{
    // The blocker keeps the rebuild, expandAll and setCurrentItem from reaching the lambdas, which
    // would otherwise rewrite the list's selection or m_closedLines.
    const QSignalBlocker blocker(this);
    clear();
    m_rows.clear();
    m_rows.reserve(static_cast<std::size_t>(m_list.count()));
    std::vector<QTreeWidgetItem *> parents;
    for (int item = 1; item <= m_list.count(); ++item) {
        const int depth = m_list.depth(item);
        // Each item's depth must be at most one more than the item before it. parents is then the
        // chain of open ancestors, and cutting it to depth leaves the parent at back(). For
        // example, depths 0,1,1,0 give a top row, two children of it, then a new top row.
        parents.resize(static_cast<std::size_t>(depth));
        QTreeWidgetItem *row = parents.empty() ? new QTreeWidgetItem(this) : new QTreeWidgetItem(parents.back());
        row->setText(0, m_list.text(item));
        parents.push_back(row);
        m_rows.push_back(row);
    }
    // Every line starts open; only the remembered ones are closed below.
    expandAll();
    // rowOf gives null for a selection of 0, so nothing is highlighted then.
    if (QTreeWidgetItem *row = rowOf(m_list.selected()))
        setCurrentItem(row);
    // After the selection, which would open the line that holds it.
    for (QTreeWidgetItem *row : m_rows) {
        // Two sibling lines with the same text have the same path, so they share one closed state.
        if (m_closedLines.contains(linePath(row)))
            row->setExpanded(false);
    }
}

void TreeListView::showSelected()
{
    const QSignalBlocker blocker(this);
    // A selection of 0 passes null here, which clears the highlight.
    setCurrentItem(rowOf(m_list.selected()));
}

QStringList TreeListView::linePath(const QTreeWidgetItem *row) const
{
    QStringList path;
    // The path runs from the top, for example {"Стены", "[Стена]Кирпич"}.
    for (; row != nullptr; row = row->parent())
        path.prepend(row->text(0));
    return path;
}

int TreeListView::itemIndexOf(const QTreeWidgetItem *row) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // This is a linear search; position i in m_rows is item i + 1.
        if (m_rows[i] == row)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

QTreeWidgetItem *TreeListView::rowOf(int itemIndex) const
{
    // Item indices run from 1 to the row count; anything else, 0 included, gives null.
    if (itemIndex < 1 || itemIndex > static_cast<int>(m_rows.size()))
        return nullptr;
    return m_rows[static_cast<std::size_t>(itemIndex) - 1];
}

void TreeListView::mousePressEvent(QMouseEvent *event)
{
    const bool left = event->button() == Qt::LeftButton;
    // Middle clicks, and right clicks when they do not select, never reach QTreeWidget, so the
    // highlight does not move either.
    if (!left && !(event->button() == Qt::RightButton && m_rightClickSelects))
        return;
    // The base handler runs first so the view moves its current row. The list is then set
    // directly, because with only clicks selecting the currentItemChanged lambda ignores that
    // move.
    QTreeWidget::mousePressEvent(event);
    const int index = itemIndexOf(itemAt(event->position().toPoint()));
    // A press on empty space below the rows changes no selection and emits nothing.
    if (index <= 0)
        return;
    m_list.setSelected(index);
    // Only a left click is a click on the line: a right click just picks what the menu acts on.
    if (left)
        emit lineClicked();
}

void TreeListView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    // After a drag with the button held, the highlight returns to the list's selected row.
    if (m_onlyClicksSelect)
        showSelected();
}

void TreeListView::keyPressEvent(QKeyEvent *event)
{
    QTreeWidget::keyPressEvent(event);
    // After arrow or other navigation keys, the highlight returns to the list's selected row.
    if (m_onlyClicksSelect)
        showSelected();
}

void TreeListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Non-left double clicks go nowhere, not even to the base handler.
    if (event->button() != Qt::LeftButton)
        return;
    QTreeWidget::mouseDoubleClickEvent(event);
    QTreeWidgetItem *row = itemAt(event->position().toPoint());
    if (itemIndexOf(row) <= 0)
        return;
    // A click shows the tree again, so the view's own double click would find the row it pressed
    // gone: a line with lines under it opens or closes here.
    if (row->childCount() > 0)
        row->setExpanded(!row->isExpanded());
    // This signal is emitted for leaf lines and for lines with children alike, but only for rows
    // of the list.
    emit lineDoubleClicked();
}

} // namespace vornik
