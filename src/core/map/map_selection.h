#pragma once

#include <QObject>

#include <vector>

namespace vornik {

// The selected copies of the current map, as the indexes of their entries in ascending order.
// The map document keeps the indexes true when entries before them come or go, so a selection
// outlives the changes that do not touch it.
class MapSelection : public QObject {
    Q_OBJECT

public:
    explicit MapSelection(QObject *parent = nullptr);

    const std::vector<int> &indexes() const { return m_indexes; }
    bool isEmpty() const { return m_indexes.empty(); }
    int count() const { return static_cast<int>(m_indexes.size()); }
    bool contains(int index) const;

    // The entries become the selection; any order, repeats allowed.
    void select(std::vector<int> indexes);
    // Adds the entries that are not selected and takes out those that are (Ctrl+click).
    void toggle(const std::vector<int> &indexes);
    void clear();

    // The document's entries at these indexes (ascending, as they are once the insertion is
    // done) came in: every selected index at or after each one goes up by one.
    void entriesInserted(const std::vector<int> &indexes);
    // The entries at these indexes (ascending, as they were) went: they leave the selection and
    // every later index goes down.
    void entriesErased(const std::vector<int> &indexes);

signals:
    void changed();

private:
    std::vector<int> m_indexes;
};

} // namespace vornik
