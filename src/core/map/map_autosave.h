#pragma once

namespace vornik {

struct EditorContext;

// The main window's minute autosave (AutosaveMap). A failed write is told once: while the disk
// stays full or the folder read-only it is tried again every minute without a message each time;
// once a write goes through, the next failure is told again.
class MapAutosave {
public:
    explicit MapAutosave(EditorContext &context);

    void run();

private:
    EditorContext &m_context;
    bool m_failureTold = false;
};

} // namespace vornik
