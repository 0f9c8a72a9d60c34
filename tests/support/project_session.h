#pragma once

#include "support/editor_windows_fixture.h"

namespace vornik {
class TMap_Editor;
class TreeList;
class TreeListView;
}

namespace vornik::test {

// Every window as the start-up makes them, past the start window, with a project made by
// "Новый проект" of the main menu; its first map, on the canvas, is "Первая".
struct ProjectSession : EditorWindowsFixture {
    ProjectSession();

    TMap_Editor &main() const;
    TreeList &tree() const;
    TreeListView *treeView() const;
    // "Добавить" through the context menu of the kind's category line, which the click selects.
    void add(const QString &kind, const QString &name);
};

} // namespace vornik::test
