#pragma once

#include <QSet>
#include <QStringList>
#include <QTreeWidget>

#include <vector>

namespace vornik {

class TreeList;

// Shows a tree list and keeps its selected item on the highlighted row. The tree list is the
// data; after an operation changes it, refresh() shows it again.
class TreeListView : public QTreeWidget {
    Q_OBJECT

public:
    TreeListView(TreeList &list, QWidget *parent = nullptr);

    TreeList &list() const { return m_list; }
    // A right click also moves the selection, so that the context menu acts on the line under the
    // pointer. Off by default: a map list keeps its selection on the map the canvas shows.
    void setRightClickSelects(bool selects) { m_rightClickSelects = selects; }
    // Only a click moves the selection: the keys and a drag with the button held move no
    // selection, and the highlight goes back to the selected row. A map list keeps its selection
    // on the map the canvas shows, which a project save writes under the selected entry's name.
    void setOnlyClicksSelect(bool only) { m_onlyClicksSelect = only; }
    // Shows the list again; a line the user closed stays closed, and the others open.
    void refresh();
    // Opens every line again at the next refresh (another project opened).
    void forgetClosedLines() { m_closedLines.clear(); }
    // The item index of a row, 0 for none.
    int itemIndexOf(const QTreeWidgetItem *row) const;
    QTreeWidgetItem *rowOf(int itemIndex) const;

signals:
    // A row was clicked with the left button (after the selection moved to it).
    void lineClicked();
    void lineDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Highlights the row of the list's selected item.
    void showSelected();
    // A row by its text and the texts of the rows above it, which stay across refreshes.
    QStringList linePath(const QTreeWidgetItem *row) const;

    TreeList &m_list;
    bool m_rightClickSelects = false;
    bool m_onlyClicksSelect = false;
    std::vector<QTreeWidgetItem *> m_rows;   // by item index - 1
    QSet<QStringList> m_closedLines;
};

} // namespace vornik
