#pragma once

#include <QString>

namespace vornik {

struct OpenProject;
class TreeList;
class MapDocument;
class CanvasController;
class Dialogs;
class Progress;
class Shell;
class ProblemView;
class StatusLine;

// Everything the editor's operations work on: owned by the main window (tests build their own),
// handed to the operations by reference. No operation keeps any of it.
struct EditorContext {
    // Ties the map-modified flag to the map's undo history: a change, undo or redo leaves the
    // map modified unless it is back at the state last loaded or saved, so no gesture or command
    // can forget it.
    EditorContext(QString installFolder, OpenProject &project, TreeList &objectTree, TreeList &mapList,
                  TreeList &recentProjects, MapDocument &map, CanvasController &canvas, Dialogs &dialogs,
                  Progress &progress, Shell &shell);

    QString installFolder;      // ends with a separator
    OpenProject &project;
    TreeList &objectTree;
    TreeList &mapList;
    TreeList &recentProjects;
    MapDocument &map;
    CanvasController &canvas;
    Dialogs &dialogs;
    Progress &progress;
    Shell &shell;
    // Set by the main window: the check list that launches and exports report to, and the status
    // bar line that says what they started or wrote. Without them nothing is checked or said.
    ProblemView *problemView = nullptr;
    StatusLine *statusLine = nullptr;
};

} // namespace vornik
