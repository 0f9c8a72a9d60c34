#pragma once

#include <QString>

// The recent-project list: full paths of project settings files, oldest first, kept in
// "Список проектов.txt" among the program's own files (the system folder of a portable installation). Every change writes the list file at once.
namespace vornik {

class TreeList;
struct EditorContext;

QString RecentProjectsPath(const QString &installFolder);

// Appends the path unless an entry equals it exactly; writes the list file either way.
void AddRecentProject(TreeList &recent, const QString &installFolder, const QString &path);
// Add recent for a project being created or opened. A path the list file cannot hold (a letter
// outside Windows-1251) leaves the list as it was and is told in a note; the project works all the
// same.
void RememberRecentProject(EditorContext &context, const QString &path);
// Deletes the first entry equal to the path; writes the list file.
void RemoveRecentProject(TreeList &recent, const QString &installFolder, const QString &path);
// Reloads the list file and drops every entry whose file no longer exists; writes the list file.
// A list file that cannot be read leaves the list empty and throws its error.
void PruneRecentProjects(TreeList &recent, const QString &installFolder);

} // namespace vornik
