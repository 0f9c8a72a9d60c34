#pragma once

#include <QString>

// Autosave of the current map: while the canvas holds unsaved changes its content is kept in a
// recovery file of the project, outside the files the engine reads, so that a crash loses at
// most the last minute. The timer that calls AutosaveMap belongs to the main window.
namespace vornik {

struct EditorContext;
class MapDocument;

// The recovery file of a map, named as its map file, in the project's recovery folder.
QString MapRecoveryPath(const QString &projectFolder, const QString &mapName);

// Writes the canvas to the current map's recovery file when the map has unsaved changes, whole or
// not at all (a kill half-way leaves the previous recovery file). Returns whether it wrote.
bool AutosaveMap(const EditorContext &context);
// The writing step alone: the map's canvas size and entries in the map file's format.
void WriteMapRecovery(const QString &projectFolder, const QString &mapName, const MapDocument &map);

// Drops a map's recovery file once its changes are saved or given up.
void RemoveMapRecovery(const QString &projectFolder, const QString &mapName);
// Drops every recovery file of the project, when the project is left on purpose.
void RemoveMapRecoveries(const QString &projectFolder);

// After a project was opened: for each map of the list that has a recovery file, in list order,
// asks whether to restore its unsaved changes. Yes selects the map, puts the recovered canvas on it
// and marks it modified (its recovery file stays until the map is saved); no further map is asked
// about. No deletes that recovery file and goes on to the next.
void OfferMapRecovery(EditorContext &context);

} // namespace vornik
