// The menu editor and the win and lose screen editors as the start-up makes them, reached through
// the main menu, over a new project's pictures.
#include "core/objects/picture_file.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "screens/end_screen_editors.h"
#include "screens/screen_background.h"
#include "screens/screen_window.h"
#include "screens/tmenu_editor.h"
#include "support/editor_windows_fixture.h"
#include "support/picture_samples.h"
#include "support/ui_driver.h"
#include "ui/tmap_editor.h"
#include "ui/tnw.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::test;

// Builds every window through EditorWindowsFixture and drives the main window's menus, so each
// screen editor is reached as a user reaches it.
class TestScreenWindows : public QObject {
    Q_OBJECT

private slots:
    void openedFromTheGameMenu_data();
    void openedFromTheGameMenu();
};

void TestScreenWindows::openedFromTheGameMenu_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("opened");     // menu editor, win screen, lose screen
    QTest::addColumn<QString>("file");   // the picture its background shows
    QTest::newRow("menu editor") << "Редактировать меню" << 0 << names::kMenuBackground;
    QTest::newRow("win screen") << "Окно \"Игра пройдена\"" << 1 << names::kWinScreen;
    QTest::newRow("lose screen") << "Окно \"Вы проиграли\"" << 2 << names::kLoseScreen;
}

void TestScreenWindows::openedFromTheGameMenu()
{
    QFETCH(QString, item);
    QFETCH(int, opened);
    QFETCH(QString, file);
    EditorWindowsFixture fixture;
    // main gives the context whose project folder locates the new project's pictures.
    TMap_Editor &main = fixture.windows.mainWindow();
    const QList<ScreenWindow *> screens = {&fixture.windows.menuEditor(), &fixture.windows.winScreenEditor(),
                                           &fixture.windows.loseScreenEditor()};
    // The windows and their backgrounds share indexes, so opened picks both.
    const QList<ScreenBackground *> backgrounds = {fixture.windows.menuEditor().background(),
                                                   fixture.windows.winScreenEditor().background(),
                                                   fixture.windows.loseScreenEditor().background()};
    fixture.windows.startWindow().close();

    // With no project open, choosing the item shows none of the three.
    QVERIFY(chooseMenuItem(&main, "Игра", item));
    for (ScreenWindow *screen : screens)
        QVERIFY(!screen->isVisible());

    // The scripted answers Новый проект takes: a file answer with the project's path and one input
    // answer.
    fixture.dialogs.fileAnswers.push_back(fixture.install.projectPath("Игра"));
    fixture.dialogs.inputAnswers.push_back("Карта1");
    QVERIFY(chooseMenuItem(&main, "Файл", "Новый проект"));
    QVERIFY(chooseMenuItem(&main, "Игра", item));
    // Only the chosen window is shown.
    for (int i = 0; i < screens.size(); ++i)
        QCOMPARE(screens[i]->isVisible(), i == opened);
    const QString projectFile = MenuPicturePath(main.context().project.projectFolder, file);
    // Its background shows the picture the new project holds under that file's name.
    QVERIFY(SamePixels(backgrounds[opened]->picture(), ReadPicture(projectFile)));
    QVERIFY(!fixture.dialogs.hasUnscripted());
}

QTEST_MAIN(TestScreenWindows)
#include "tst_screen_windows.moc"
