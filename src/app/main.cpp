/*
 * Starts the editor: Qt's own dialogs get Russian texts, the TLOGO splash shows for its time and
 * is gone at the end of its block, and then the editor windows are built on the install folder.
 */
#include "core/project/paths.h"
#include "ui/editor_windows.h"
#include "ui/tlogo.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The program keeps running after its windows close, until something calls quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // The boxes Qt draws itself (file choices, Yes/No, Cancel) speak the program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    {
        vornik::TLOGO splash;
        splash.showForItsTime();
    }
    vornik::EditorWindows windows(vornik::InstallFolder());
    return QApplication::exec();
}
