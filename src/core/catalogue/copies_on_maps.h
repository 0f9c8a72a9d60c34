#pragma once

#include <QString>

#include <vector>

namespace vornik {

struct EditorContext;

// How many copies of one object a map holds.
struct MapCopyCount {
    QString map;
    int count = 0;
    bool isCurrent = false;   // counted on the canvas, unsaved changes included
};

// The copies of the object (by its tag) on the maps of the list, in level order, and on the
// current map if the list lacks it: the current map as the canvas holds it, the others as their
// files do. Maps without copies are left out.
std::vector<MapCopyCount> CountCopiesOnMaps(const EditorContext &context, const QString &tag);

// After the object left the tree: says how many of its copies stay on which maps and offers to
// remove them. Yes removes them from the canvas and rewrites the other maps' files (each kept as
// a backup first); No leaves every map as it was.
void OfferToRemoveCopies(EditorContext &context, const QString &tag);

} // namespace vornik
