#pragma once

namespace vornik {

class Dialogs;
class TreeList;

// Shown once as a project opens: the entries of "Карты.list" and the object lines of
// "Объекты.list" whose names cannot name files inside the project, one message per list naming
// each with its fault. The entries stay in their lists as read; nothing is read or written
// under them.
void ReportBadListEntries(Dialogs &dialogs, const TreeList &mapList, const TreeList &objectTree);

} // namespace vornik
