#include "launch/game_export.h"

#include "core/checks/launch_checks.h"
#include "core/interaction/shell.h"
#include "core/interaction/status_line.h"
#include "core/project/editor_context.h"
#include "core/project/file_copies.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "launch/launch_texts.h"

#include <QFileInfo>

namespace vornik {

namespace {

void exportWith(EditorContext &context, const QString &templateName, const QString &projectFile)
{
    const QString folder = context.project.projectFolder;
    if (folder.isEmpty())
        return;
    if (!ChecksAllowLaunch(context, {true, std::nullopt}))
        return;
    QStringList written;
    QStringList kept;
    const auto copy = [&](const QString &source, const QString &target) {
        const QString path = JoinPath(folder, target);
        if (QFileInfo::exists(path)) {
            kept << target;
            return;
        }
        CopyFileIfMissing(SystemPath(context.installFolder, source), path);
        if (QFileInfo::exists(path))
            written << target;
    };
    copy(templateName, projectFile);
    copy(names::kEngineLibrary, names::kEngineLibrary);
    context.shell.openFolder(folder);
    if (context.statusLine != nullptr)
        context.statusLine->showStatus(launch_texts::exported(written, kept, folder));
}

} // namespace

void ExportGameExe(EditorContext &context)
{
    exportWith(context, names::kEngine, names::kExportedEngine);
}

void ExportGameMakerProject(EditorContext &context)
{
    exportWith(context, names::kEngineGame, names::kEngineGame);
}

} // namespace vornik
