// Fills the installation's template folder: text templates converted from the source tree,
// every picture drawn here; draws the program's desktop icon as well.
// Usage: vornik_template_generator <text templates folder> <dist folder> <icon file>

#include "fonts.h"
#include "output_folder.h"
#include "program_icon.h"
#include "template_steps.h"

#include "core/error/vornik_error.h"
#include "core/project/names.h"
#include "core/project/paths.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

void makeFolder(const QString &path)
{
    // mkpath also makes missing parent folders and succeeds when the folder already exists, so the
    // generator can run again over an existing installation.
    if (!QDir().mkpath(path))
        throw vornik::VornikError(QStringLiteral("Не удалось создать папку «%1».").arg(path));
}

void generate(const QString &textFolder, const QString &distFolder, const QString &iconFile)
{
    // The template steps all write into the system folder through out; only the program icon goes
    // to its own path.
    const QString systemFolder = vornik::JoinPath(distFolder, vornik::names::kSystemFolder);
    makeFolder(systemFolder);
    makeFolder(vornik::JoinPath(distFolder, vornik::names::kStagingFolder));
    // The caption font is loaded once, before any picture is drawn, and is shared by the menu
    // pictures and the end screens.
    const CaptionFont font = CaptionFont::Load();
    const OutputFolder out(systemFolder);

    WriteTextTemplates(textFolder, out);
    WriteLists(out);
    WriteSettingsTemplates(out);
    WriteKindIcons(out);
    WriteMasks(out);
    WriteScreenIcons(out);
    WriteSurfaceTextures(out);
    WritePickupTextures(out);
    WriteEnemyTextures(out);
    WriteWeaponPictures(out);
    WriteDamageOverlay(out);
    WriteMenuPictures(out, font);
    WriteEndScreens(out, font);
    WriteProgramIcon(iconFile);
}

void printError(const QString &message)
{
    std::fputs(message.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

} // namespace

int main(int argc, char **argv)
{
    // The arguments are checked before QGuiApplication exists. A wrong count exits with 2, apart
    // from 1 for a failed generation.
    if (argc != 4) {
        printError(QStringLiteral("Использование: vornik_template_generator <папка текстовых шаблонов> "
                                  "<папка установки> <файл значка>"));
        return 2;
    }
    // Drawing text and pictures with QPainter needs a QGuiApplication to exist for the whole run.
    QGuiApplication app(argc, argv);
    try {
        // decodeName turns each argument from the local 8-bit file name encoding into a QString.
        generate(QFile::decodeName(argv[1]), QFile::decodeName(argv[2]), QFile::decodeName(argv[3]));
    } catch (const vornik::VornikError &error) {
        // Only VornikError is reported here as exit code 1; any other exception leaves main
        // uncaught.
        printError(error.message());
        return 1;
    }
    return 0;
}
