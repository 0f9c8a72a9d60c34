#pragma once

namespace vornik {

class TMap_Editor;

// "Найти на карте" in the object tree's context menu (it selects the copies of the object on the
// current map and brings the first into view), and the status bar's count of the copies of the
// object selected in the tree.
void InstallCopyFinder(TMap_Editor &window);

} // namespace vornik
