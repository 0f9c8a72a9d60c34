#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

namespace vornik {

struct EditorContext;

// The map document's operations on the current map. Each reports through the context's
// progress window and dialogs; a failing step throws VornikError.

// Appends a placed copy of the current object at (x, y), its icon from the current object's
// folder; tag empty means "[" + current kind + "]" + current name. Returns the new index.
int AddPlacedObject(EditorContext &context, int x, int y, const QString &tag = {});
// Copies of the current object at the positions, appended in their order as one change; the icon
// is looked up, and a missing one reported, once for them all.
void AddPlacedObjects(EditorContext &context, const std::vector<QPoint> &positions);
void DeletePlacedObject(EditorContext &context, int index);
// The icon of the object's copies, shared between them; null when its file is missing or the name
// leads outside the objects folder.
std::shared_ptr<const QImage> PlacedPicture(EditorContext &context, const QString &objectName);
void ClearMap(EditorContext &context, bool keepProgressShown);
// A missing file gives an empty map. A file that exists but cannot be read also leaves the map
// empty, and the map is marked as not to be saved over that file until a later load reads it.
void LoadMap(EditorContext &context, const QString &mapName);
// LoadMap of the named map from a file in the map file's format found elsewhere (a recovery file).
void LoadMapFrom(EditorContext &context, const QString &mapName, const QString &path);
// Writes the map file; a map written whole no longer needs its recovery file, which goes. The
// current map whose file could not be read is not written: the user is told instead.
void SaveMap(EditorContext &context, const QString &mapName);

// "Сохранить изменения карты?" while the canvas holds unsaved changes of the current map; Yes
// saves it. The flag is cleared whatever the answer, so the changes are not asked about again,
// and the map's recovery file goes with them.
void OfferToSaveMap(EditorContext &context);

} // namespace vornik
