#pragma once

#include <QString>

namespace vornik {

struct EditorContext;

// The map list's operations; each acts on the list's selected entry.
void SelectMap(EditorContext &context);
void NewMap(EditorContext &context);
void DeleteMap(EditorContext &context);
void MoveMapUp(EditorContext &context);
void MoveMapDown(EditorContext &context);
void RenameMap(EditorContext &context);

// The two halves of "Новая", for a new project that checks the first map's name before it writes
// anything: the name asked and checked against the list, then the map added under it.
QString AskNewMapName(EditorContext &context, const class TreeList &mapList);
void AddNamedMap(EditorContext &context, const QString &name);

// Why the map name cannot name the map's files; empty when it can (FileNameFault over every file
// the map owns). An entry of the list file that fails stays in the list as it was read, but
// nothing is read, written, renamed or deleted under it.
QString MapNameFault(const QString &name);

// Removes TAB, space, "\", "/" and "_"; then appends "1" while any entry has the name
// regardless of letter case.
QString CleanMapName(const QString &name);
QString UniqueMapName(const class TreeList &mapList, const QString &name);

} // namespace vornik
