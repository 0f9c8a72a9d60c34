#pragma once

namespace vornik {

struct EditorContext;

// Whether the open project holds changes its files do not have yet: the current map's modified
// flag, or an object tree or map list that differs from its list file. The main window's
// modified mark shows it.
class UnsavedChanges {
public:
    // Compares both lists with their files, after anything that may have changed a list or written
    // one (a command of the main window, a project opened). A list file that cannot be read counts
    // as differing: a save would write it.
    void compareLists(const EditorContext &context);
    // The flag is read each time, as the canvas sets it while the user places and drags; the lists
    // count as they were at the last comparison. False while no project is open.
    bool any(const EditorContext &context) const;

private:
    bool m_listsDiffer = false;
};

} // namespace vornik
