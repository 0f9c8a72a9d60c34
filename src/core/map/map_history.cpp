/*
 * Keeps one QUndoStack per map name, plus one for a canvas of no map, in a QUndoGroup whose active
 * stack is the canvas's. open first rolls the map being left back to its clean state. record wraps
 * each change in a MapStep that carries the open step's number, if any, and pushes it onto the
 * active stack.
 */
#include "core/map/map_history.h"

#include "core/map/map_step.h"

#include <QUndoStack>

namespace vornik {

MapHistory::MapHistory(QObject *parent)
    : QObject(parent)
{
    // Starts with an active unnamed stack, so stack() has one to return from the start.
    forgetAll();
}

MapHistory::~MapHistory()
{
    // Only the named stacks are deleted here; m_unnamed frees its own.
    qDeleteAll(m_stacks);
}

bool MapHistory::isClean() const
{
    // No stack is active only for a moment, while one is replaced.
    return m_group.activeStack() == nullptr || m_group.activeStack()->isClean();
}

QUndoStack *MapHistory::makeStack()
{
    auto *stack = new QUndoStack;
    m_group.addStack(stack);
    return stack;
}

void MapHistory::giveUpUnsaved(QUndoStack &stack)
{
    endStep();
    if (stack.isClean())
        return;
    // A clean index of -1 means no clean state is left to return to, so everything unsaved is
    // dropped instead.
    if (stack.cleanIndex() >= 0)
        stack.setIndex(stack.cleanIndex());
    else
        stack.clear();
}

void MapHistory::open(const std::optional<QString> &mapName)
{
    giveUpUnsaved(stack());
    m_mapName = mapName;
    if (!mapName) {
        // Replacing the unnamed stack deletes the old one, which can leave the group briefly
        // without an active stack.
        m_unnamed.reset(makeStack());
        m_group.setActiveStack(m_unnamed.get());
        return;
    }
    QUndoStack *&named = m_stacks[*mapName];
    if (!named)
        named = makeStack();
    m_group.setActiveStack(named);
}

void MapHistory::rename(const QString &from, const QString &to)
{
    if (QUndoStack *stack = m_stacks.take(from)) {
        // A stack already under the new name is dropped so that the moved one replaces it.
        delete m_stacks.take(to);
        m_stacks.insert(to, stack);
    }
    if (m_mapName == from)
        m_mapName = to;
}

void MapHistory::forget(const QString &mapName)
{
    // The canvas moves to a stack of no map first, so the stack deleted below is not the active
    // one.
    if (m_mapName == mapName)
        open(std::nullopt);
    delete m_stacks.take(mapName);
}

void MapHistory::forgetAll()
{
    endStep();
    m_mapName.reset();
    m_unnamed.reset(makeStack());
    m_group.setActiveStack(m_unnamed.get());
    qDeleteAll(m_stacks);
    m_stacks.clear();
}

MapHistory::Unrecorded::Unrecorded(MapHistory &history)
    : m_history(history)
{
    ++m_history.m_pauses;
}

MapHistory::Unrecorded::~Unrecorded()
{
    --m_history.m_pauses;
}

MapHistory::Step::Step(MapHistory &history, const QString &name)
    : m_history(history)
{
    m_history.beginStep(name);
}

MapHistory::Step::~Step()
{
    m_history.endStep();
}

void MapHistory::beginStep(const QString &name)
{
    // Step numbers grow from 1, keeping 0 free to mean that no step is open.
    m_openStep = ++m_lastStep;
    m_openName = name;
}

void MapHistory::endStep()
{
    m_openStep = 0;
}

void MapHistory::record(std::unique_ptr<QUndoCommand> change, const QString &name)
{
    // Outside an open step the MapStep gets number 0 and the change's own name; inside one it gets
    // the step's number and the name given to beginStep.
    auto *step = new MapStep(*this, m_openStep, m_openStep != 0 ? m_openName : name);
    step->addChange(std::move(change));
    stack().push(step);
}

} // namespace vornik
