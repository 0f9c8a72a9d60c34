/*
 * Copies the Windows engine, its library and the game font from the install into the open project
 * folder, leaving any copy already there. Each copy's outcome becomes a report line, and the
 * written and kept names also feed the status line. Once the launch checks pass, the project
 * folder is opened and the report is shown whatever the outcomes. ExportGameMakerProject only
 * explains, when a project is open, that no Game Maker file is made.
 */
#include "launch/game_export.h"

#include "core/checks/launch_checks.h"
#include "core/interaction/dialogs.h"
#include "core/interaction/shell.h"
#include "core/interaction/status_line.h"
#include "core/project/editor_context.h"
#include "core/project/file_copies.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "launch/launch_texts.h"

#include <QDir>
#include <QStringList>

namespace vornik {

namespace {

const QString kExeHeading = QStringLiteral("Создание EXE игры. Папка проекта:");
const QString kNoGameMaker = QStringLiteral(
    "Этот конструктор не делает проектов Game Maker 8: файл %1 не создаётся. В папку проекта "
    "ничего не записано. Чтобы получить игру, нажмите «Создать EXE игры».");

// One line of the report: the file in the project folder, what became of it.
QString outcomeLine(const QString &target, const QString &sourceFolder, const QString &source, CopyOutcome outcome)
{
    // Failed, and any value not listed, fall through to the final line after the switch.
    switch (outcome) {
    case CopyOutcome::Copied:
        return target + QStringLiteral(": записан");
    case CopyOutcome::Kept:
        return target + QStringLiteral(": уже был в папке проекта, оставлен как есть");
    case CopyOutcome::SourceMissing:
        // The folder named is the Windows engine folder under the system folder, with the source
        // file name, e.g. "…: не записан, в папке «X» нет файла Y".
        return target + QStringLiteral(": не записан, в папке «%1» нет файла %2").arg(sourceFolder, source);
    case CopyOutcome::Failed:
        break;
    }
    return target + QStringLiteral(": не записан, система не дала скопировать файл");
}

} // namespace

void ExportGameExe(EditorContext &context)
{
    const QString folder = context.project.projectFolder;
    if (folder.isEmpty())
        return;
    // A refused check ends the export before anything is copied or opened.
    if (!ChecksAllowLaunch(context, {true, std::nullopt}))
        return;
    // The game a user hands out is the Windows engine, with its library and the game's font beside it.
    const QString windowsFolder = JoinPath(names::kSystemFolder, names::kWindowsEngineFolder);
    // Only the engine is renamed on the way; the library and the font keep their names.
    const struct {
        QString source;
        QString target;
    } copies[] = {{names::kEngine, names::kExportedEngine},
                  {names::kEngineLibrary, names::kEngineLibrary},
                  {names::kGameFont, names::kGameFont}};
    // The blank third entry leaves an empty line between the folder and the per-file lines once
    // joined.
    QStringList report{kExeHeading, QDir::toNativeSeparators(folder), QString()};
    QStringList written;
    QStringList kept;
    for (const auto &copy : copies) {
        const CopyOutcome outcome = CopyFileIfMissing(
            SystemPath(context.installFolder, JoinPath(names::kWindowsEngineFolder, copy.source)),
            JoinPath(folder, copy.target));
        report << outcomeLine(copy.target, windowsFolder, copy.source, outcome);
        // SourceMissing and Failed files go into neither list, so the status line names only
        // written and kept files.
        if (outcome == CopyOutcome::Copied)
            written << copy.target;
        else if (outcome == CopyOutcome::Kept)
            kept << copy.target;
    }
    context.shell.openFolder(folder);
    // The status line may be absent; the report dialog is shown either way.
    if (context.statusLine != nullptr)
        context.statusLine->showStatus(launch_texts::exported(written, kept, folder));
    context.dialogs.showMessage(report.join(QLatin1Char('\n')));
}

void ExportGameMakerProject(EditorContext &context)
{
    if (context.project.isOpen())
        context.dialogs.showMessage(kNoGameMaker.arg(names::kEngineGame));
}

} // namespace vornik
