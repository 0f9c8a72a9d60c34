#pragma once

#include "core/map/icon_cache.h"
#include "core/map/map_history.h"
#include "core/map/map_selection.h"
#include "core/map/placed_object.h"
#include "core/map/spatial_index.h"

#include <QByteArrayList>
#include <QHash>
#include <QObject>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

namespace vornik {

// The current map: its canvas size and the placed objects in creation order (an entry's index is
// its position; later entries are drawn over earlier ones). Every change of the list goes through
// the few editing functions below, which make it an undoable step of the map's history (loading
// a map records nothing) and tell the view what area to repaint; the selection follows the
// entries as their indexes change.
class MapDocument : public QObject {
    Q_OBJECT

public:
    static constexpr QSize kDefaultCanvasSize{2000, 2000};

    explicit MapDocument(QObject *parent = nullptr);

    QSize canvasSize() const { return m_canvasSize; }
    // Sets the size as it is read or reset, outside the map's history.
    void setCanvasSize(QSize size);
    // The user's change of the size: a step of the map's history when it records.
    void resizeCanvas(QSize size);

    int count() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const PlacedObject &entry(int index) const { return m_entries.at(index); }
    const std::vector<PlacedObject> &entries() const { return m_entries; }

    // Appends an entry; returns its index.
    int add(QPoint position, const QString &tag, std::shared_ptr<const QImage> picture);
    // Appends the entries in their order.
    void addEntries(const std::vector<PlacedObject> &entries);
    // Removes the entry; every later entry's index goes down by one.
    void remove(int index);
    // Removes the entries at the indexes (ascending) at once.
    void removeEntries(std::vector<int> indexes);
    void move(int index, QPoint position);
    // Moves the entries at the indexes (ascending) by the offset.
    void moveEntries(std::vector<int> indexes, QPoint offset);
    // An icon's new picture: no change of the map's content, so not recorded.
    void setPicture(int index, std::shared_ptr<const QImage> picture);
    // Empties the list and drops the unread lines.
    void clear();
    void reserve(int count);

    MapHistory &history() { return m_history; }
    MapSelection &selection() { return m_selection; }
    const MapSelection &selection() const { return m_selection; }

    // The lines of the map file that a load could not take in, from the first unreadable one to
    // the last object line: a save writes them back after the entries, so nothing is dropped.
    const QByteArrayList &unreadLines() const { return m_unreadLines; }
    void setUnreadLines(QByteArrayList lines) { m_unreadLines = std::move(lines); }

    // The highest index whose icon contains the point; -1 when none. Entries of no size never hit.
    int topmostAt(QPoint point) const;
    // The indexes, in list order, of the entries whose icons overlap the area.
    std::vector<int> entriesIn(const QRect &area) const;
    // The lowest index whose position is exactly the point, other than the excepted one; -1 when none.
    int firstAt(QPoint position, int except = -1) const;

    // The icons of the placed objects, shared between copies.
    IconCache &icons() { return m_icons; }
    // The object's icon changed: every copy of the tag shows the new picture, and so do its copies
    // that an undo brings back later.
    void renewIcon(const QString &tag, std::shared_ptr<const QImage> picture);

    // While one exists, changes are not announced one by one; when the last one goes, the view is
    // told to redraw everything, and listChanged comes once if the list changed meanwhile. Loading
    // a whole map goes through one.
    class BulkChange {
    public:
        explicit BulkChange(MapDocument &document);
        ~BulkChange();
        BulkChange(const BulkChange &) = delete;
        BulkChange &operator=(const BulkChange &) = delete;

    private:
        MapDocument &m_document;
    };

signals:
    // An entry appeared (old area empty), went (new area empty), moved or changed its picture.
    void entryChanged(QRect oldArea, QRect newArea);
    // The whole list changed: redraw everything.
    void reset();
    // Entries were added, removed or moved, or the map was cleared (whether the map then differs
    // from its file is the history's clean state). A new picture is no change of the content.
    void listChanged();
    void canvasSizeChanged(QSize size);

private:
    // The changes themselves, made by the history's commands.
    friend class AddEntriesCommand;
    friend class RemoveEntriesCommand;
    friend class MoveEntriesCommand;
    friend class ClearMapCommand;
    // Puts the entries in at their indexes (ascending, each the index it has once all are in).
    void insertEntries(const std::vector<IndexedEntry> &entries);
    // The entry with its object's renewed icon, when the icon changed since the entry went.
    PlacedObject withRenewedIcon(PlacedObject entry) const;
    // Takes out the entries at the indexes (ascending) and returns them with their indexes.
    std::vector<IndexedEntry> eraseEntries(const std::vector<int> &indexes);
    void shiftEntries(const std::vector<int> &indexes, QPoint offset);
    struct Content {
        std::vector<IndexedEntry> entries;
        QByteArrayList unreadLines;
    };
    // Empties the list and the unread lines (and the icons no copy holds); returns what they held.
    Content wipe();

    void edit(std::unique_ptr<QUndoCommand> change, const QString &stepName);
    // Gives the new entries at these indexes serials between their neighbours'.
    bool fitSerials(const std::vector<IndexedEntry> &entries);
    void renumber();
    int indexOfSerial(std::uint64_t serial) const;
    void announce(const QRect &oldArea, const QRect &newArea);
    void announceListChange();

    QSize m_canvasSize = kDefaultCanvasSize;
    std::vector<PlacedObject> m_entries;
    // Parallel to m_entries, ascending, spaced so that entries put back between others find room.
    std::vector<std::uint64_t> m_serials;
    SpatialIndex m_index;
    MapHistory m_history;
    MapSelection m_selection;
    IconCache m_icons;
    // The pictures renewed since the map was loaded, by tag, for the copies an undo brings back.
    QHash<QString, std::shared_ptr<const QImage>> m_renewedIcons;
    QByteArrayList m_unreadLines;
    int m_bulkDepth = 0;
    bool m_listChangedInBulk = false;
};

} // namespace vornik
