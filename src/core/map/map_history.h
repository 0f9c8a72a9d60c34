#pragma once

#include <QHash>
#include <QObject>
#include <QUndoCommand>
#include <QUndoGroup>
#include <QUndoStack>

#include <memory>
#include <optional>




namespace vornik {

// The undo history of every map of the open project, one stack per map name, kept while the
// project is open. The stack of the map on the canvas is the group's active one; its clean state
// is the map's file. The changes of one gesture go into one step: they arrive between
// beginStep and endStep and merge as they come, so each of them counts at once.
class MapHistory : public QObject {
    Q_OBJECT

public:
    explicit MapHistory(QObject *parent = nullptr);
    ~MapHistory() override;

    QUndoGroup &group() { return m_group; }
    QUndoStack &stack() const { return *m_group.activeStack(); }
    // The active map is in the state last loaded or saved.
    bool isClean() const;
    // The map whose history is active; none for a canvas that belongs to no map.
    const std::optional<QString> &mapName() const { return m_mapName; }

    // The named map's history becomes the active one. The map left gives up its unsaved steps:
    // its stack goes back to its clean state (they stay there to be redone), or is emptied when
    // that state is gone. Without a name the canvas gets a history of its own for the time being.
    void open(const std::optional<QString> &mapName);
    void rename(const QString &from, const QString &to);
    void forget(const QString &mapName);
    // Every history goes; the canvas gets a fresh one of no map.
    void forgetAll();

    // Changes go into the active stack while no Unrecorded exists (loading a map records nothing).
    bool isRecording() const { return m_pauses == 0; }
    class Unrecorded {
    public:
        explicit Unrecorded(MapHistory &history);
        ~Unrecorded();
        Unrecorded(const Unrecorded &) = delete;
        Unrecorded &operator=(const Unrecorded &) = delete;

    private:
        MapHistory &m_history;
    };

    // Every change until endStep joins one step with this name.
    void beginStep(const QString &name);
    void endStep();
    bool stepOpen() const { return m_openStep != 0; }
    // A command's changes as one step, from its making to its end.
    class Step {
    public:
        Step(MapHistory &history, const QString &name);
        ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        MapHistory &m_history;
    };

    // Makes the change (its redo) as a step of its own, or as part of the open step.
    void record(std::unique_ptr<QUndoCommand> change, const QString &name);

    // For the steps: an undo or redo happened.
    void stepTravelled() { emit travelled(); }

signals:
    // A step was undone or redone: indexes held from before may be stale.
    void travelled();

private:
    QUndoStack *makeStack();
    void giveUpUnsaved(QUndoStack &stack);

    QUndoGroup m_group;
    QHash<QString, QUndoStack *> m_stacks;    // owned; by map name
    std::unique_ptr<QUndoStack> m_unnamed;    // the canvas of no map
    std::optional<QString> m_mapName;
    int m_pauses = 0;
    int m_openStep = 0;
    int m_lastStep = 0;
    QString m_openName;
};

} // namespace vornik
