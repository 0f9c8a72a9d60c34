#include "core/map/map_step.h"

#include "core/map/map_history.h"

namespace vornik {

MapStep::MapStep(MapHistory &history, int serial, const QString &name)
    : QUndoCommand(name)
    , m_history(history)
    , m_serial(serial)
{
}

void MapStep::addChange(std::unique_ptr<QUndoCommand> change)
{
    m_changes.push_back(std::move(change));
}

bool MapStep::mergeWith(const QUndoCommand *other)
{
    const auto *step = static_cast<const MapStep *>(other);
    if (m_serial == 0 || step->m_serial != m_serial)
        return false;
    // The merged step is deleted by the stack right after: its changes move over, a change that
    // continues the last one (the next tick of a drag) joining it.
    auto &taken = const_cast<MapStep *>(step)->m_changes;
    for (auto &change : taken) {
        QUndoCommand *last = m_changes.empty() ? nullptr : m_changes.back().get();
        if (last && last->id() != -1 && last->id() == change->id() && last->mergeWith(change.get()))
            continue;
        m_changes.push_back(std::move(change));
    }
    taken.clear();
    return true;
}

void MapStep::undo()
{
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
        (*change)->undo();
    m_history.stepTravelled();
}

void MapStep::redo()
{
    for (auto &change : m_changes)
        change->redo();
    // The first redo is the change being made; later ones come back through the history.
    if (std::exchange(m_done, true))
        m_history.stepTravelled();
}

} // namespace vornik
