#pragma once

#include <QPoint>
#include <QString>

#include <memory>

class QMimeData;

namespace vornik {

struct EditorContext;

// The commands on the selected copies of the canvas, each one undoable step.

// Ctrl+A: every copy on the map (those parked off the map are none of it).
void SelectAll(EditorContext &context);
void DeleteSelection(EditorContext &context);
// The arrow keys: a grid step, or a pixel with Shift.
void NudgeSelection(EditorContext &context, QPoint offset);
// Ctrl+D: copies of the selection one grid step down and right, which become the selection.
void DuplicateSelection(EditorContext &context);
// Ctrl+C: the selection for the clipboard; null when nothing is selected.
std::unique_ptr<QMimeData> CopySelection(EditorContext &context);
// Ctrl+X: the copy, then the selection goes.
std::unique_ptr<QMimeData> CutSelection(EditorContext &context);
// Ctrl+V: the clipboard's copies appended with their group's top-left corner at the grid point,
// selected. The step stays open for the paste to follow the pointer; the caller ends it. An
// object the project does not hold refuses the whole paste with a message naming it. False when
// the clipboard holds no copies.
bool PasteEntries(EditorContext &context, const QMimeData &mime, QPoint gridPoint);

} // namespace vornik
