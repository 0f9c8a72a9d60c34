#pragma once

#include <QUndoCommand>

#include <memory>
#include <vector>

namespace vornik {

class MapHistory;

// One undoable step of the map: the changes one gesture or command made, undone together in
// reverse order. The changes of a step still open (a drag from press to release, a brush
// stroke) arrive one by one and merge into it.
class MapStep : public QUndoCommand {
public:
    static constexpr int kId = 1;

    // serial 0: the step stands alone and takes nothing in.
    MapStep(MapHistory &history, int serial, const QString &name);

    void addChange(std::unique_ptr<QUndoCommand> change);

    int id() const override { return kId; }
    bool mergeWith(const QUndoCommand *other) override;
    void undo() override;
    void redo() override;

private:
    MapHistory &m_history;
    int m_serial;
    bool m_done = false;
    std::vector<std::unique_ptr<QUndoCommand>> m_changes;
};

} // namespace vornik
