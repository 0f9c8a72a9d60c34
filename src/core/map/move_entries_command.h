#pragma once

#include <QPoint>
#include <QUndoCommand>

#include <vector>

namespace vornik {

class MapDocument;

// Entries moved by one offset: a drag's ticks, a nudge. Only the indexes and the offset are
// kept; the next move of the same entries within a step adds its offset to this one.
class MoveEntriesCommand : public QUndoCommand {
public:
    static constexpr int kId = 2;

    MoveEntriesCommand(MapDocument &map, std::vector<int> indexes, QPoint offset);

    int id() const override { return kId; }
    bool mergeWith(const QUndoCommand *other) override;
    void undo() override;
    void redo() override;

private:
    MapDocument &m_map;
    std::vector<int> m_indexes;
    QPoint m_offset;
};

} // namespace vornik
