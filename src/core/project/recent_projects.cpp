#include "core/project/recent_projects.h"

#include "core/error/vornik_error.h"
#include "core/interaction/dialogs.h"
#include "core/project/editor_context.h"
#include "core/project/file_copies.h"
#include "core/project/names.h"
#include "core/project/own_files.h"
#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/treelist/tree_list.h"

#include <QFile>

namespace vornik {

namespace {

// The text that marks an entry whose file has disappeared.
const QString kGoneMark = QStringLiteral("--");

} // namespace

QString RecentProjectsPath(const QString &installFolder)
{
    const QString path = JoinPath(OwnFilesFolder(installFolder, OwnFiles::RecentProjects), names::kRecentProjects);
    // A user's own list, away from a read-only installation, starts as the installation's list.
    CopyFileIfMissing(SystemPath(installFolder, names::kRecentProjects), path);
    return path;
}

void AddRecentProject(TreeList &recent, const QString &installFolder, const QString &path)
{
    if (recent.findText(path) == 0)
        recent.addSibling(0, path);
    recent.save(RecentProjectsPath(installFolder));
}

void RememberRecentProject(EditorContext &context, const QString &path)
{
    try {
        EncodeCp1251(path);
    } catch (const VornikError &error) {
        context.dialogs.showMessage(QStringLiteral("Проект не внесён в список недавно открытых проектов. ")
                                    + error.message());
        return;
    }
    AddRecentProject(context.recentProjects, context.installFolder, path);
}

void RemoveRecentProject(TreeList &recent, const QString &installFolder, const QString &path)
{
    if (const int item = recent.findText(path))
        recent.remove(item);
    recent.save(RecentProjectsPath(installFolder));
}

void PruneRecentProjects(TreeList &recent, const QString &installFolder)
{
    recent.clear();
    recent.load(RecentProjectsPath(installFolder));
    // From the end, so that a removal leaves the items still to visit where they are.
    for (int item = recent.count(); item >= 1; --item) {
        const QString text = recent.text(item);
        if (text == kGoneMark || !QFile::exists(text))
            recent.remove(item);
    }
    recent.save(RecentProjectsPath(installFolder));
}

} // namespace vornik
