// The map properties window as the start-up makes it: opened from the main menu and from the map
// list's context menu, over the main window, with the map list locked while it is open.
#include "core/catalogue/kinds.h"
#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/media/sound_slot.h"
#include "core/project/editor_context.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/treelist/tree_list.h"
#include "editors/object_editor.h"
#include "editors/player_media.h"
#include "editors/tmap_options.h"
#include "support/project_session.h"
#include "support/scratch_file.h"
#include "support/sine_wave.h"
#include "support/ui_driver.h"
#include "support/window_checks.h"
#include "ui/tmap_editor.h"
#include "ui/tree_list_view.h"
#include "widgets/picture_view.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

// A new project with a wall armed for placing on the canvas.
struct Session : ProjectSession {
    Session()
    {
        add(kinds::kWall, "Кирпич");
        QVERIFY(clickRow(treeView(), tree().findText("[Стена]Кирпич")));
    }
    TMap_Options &window() const { return windows.mapOptionsWindow(); }
    QStringList staged() const { return QDir(JoinPath(install.stagingFolder(), "Свойства карты")).entryList(QDir::Files); }
};

QByteArray BytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sound an object editor stages under the name its slot has: the object sound "Звук", or
// the player's walking sound "Ходьба".
SoundSlot &StagingSlot(ObjectEditor &editor)
{
    if (editor.sound() != nullptr)
        return *editor.sound();
    return dynamic_cast<PlayerMedia &>(*editor.media()).walkSound();
}

} // namespace

class TestMapOptionsWindow : public QObject {
    Q_OBJECT

private slots:
    void openedFromTheMainWindow_data();
    void openedFromTheMainWindow();
    void trackNamedLikeAnObjectSoundStagesApart_data();
    void trackNamedLikeAnObjectSoundStagesApart();
    void renamedMapStaysTheShownMap();
};

void TestMapOptionsWindow::openedFromTheMainWindow_data()
{
    QTest::addColumn<bool>("fromMapList");
    QTest::newRow("Карта / Свойства карты") << false;
    QTest::newRow("map list / Свойства") << true;
}

void TestMapOptionsWindow::openedFromTheMainWindow()
{
    QFETCH(bool, fromMapList);
    Session session;
    TMap_Options &window = session.window();
    QVERIFY(!window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Свойства карты"));
    CanvasController &canvas = session.main().context().canvas;
    canvas.pressOnCanvas(session.main().context(), Qt::LeftButton, CanvasPointer{QPoint(40, 40)});
    QVERIFY(canvas.heldObject() != CanvasController::kNoObject);

    if (fromMapList) {
        QMenu *menu = openContextMenu(session.main().mapListView(), 1);
        QVERIFY(menu != nullptr);
        QVERIFY(clickMenuItem(menu, "Свойства"));
    } else {
        QVERIFY(chooseMenuItem(&session.main(), "Карта", "Свойства карты"));
    }
    const QString fault = ToolWindowFault(window, session.main());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(window.windowTitle(), QStringLiteral("Свойства карты: Первая"));
    QCOMPARE(canvas.heldObject(), CanvasController::kNoObject);
    QVERIFY(!session.main().mapListView()->isEnabled());
    QCOMPARE(window.widthField()->text(), QStringLiteral("2000"));

    // Opening it again while it is shown closes it first: the picked track's staged copy goes.
    QTemporaryDir scratch;
    const QString picked = scratch.filePath("Музыка.wav");
    QFile file(picked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(SineWave(440, 100));
    file.close();
    window.track().load(picked);
    QCOMPARE(session.staged(), QStringList({"Первая.wav"}));
    QVERIFY(chooseMenuItem(&session.main(), "Карта", "Свойства карты"));
    QVERIFY(window.isVisible());
    QCOMPARE(session.staged(), QStringList());
    QVERIFY(!session.main().mapListView()->isEnabled());

    window.close();
    QVERIFY(session.main().mapListView()->isEnabled());
    QCOMPARE(session.dialogs.asked.filter("message:"), QStringList());
}

void TestMapOptionsWindow::trackNamedLikeAnObjectSoundStagesApart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("objectSound");
    QTest::newRow("map Звук beside a health pack") << kinds::kHealth << "Звук" << "Звук.wav";
    QTest::newRow("map Ходьба beside the player") << kinds::kPlayer << "Ходьба" << "Ходьба.wav";
}

// A map named like the sound an open object editor stages: the track picked for the map and the
// editor's picked sound are kept apart through the map window's save and close.
void TestMapOptionsWindow::trackNamedLikeAnObjectSoundStagesApart()
{
    QFETCH(QString, kind);
    QFETCH(QString, map);
    QFETCH(QString, objectSound);
    Session session;
    QTemporaryDir scratch;
    const QByteArray pickedForObject = SineWave(440, 120);
    const QByteArray pickedForTrack = SineWave(660, 180);
    session.dialogs.inputAnswers.push_back(map);
    QVERIFY(chooseMenuItem(&session.main(), "Карта", "Переименовать"));
    const QString project = session.main().context().project.projectFolder;
    QCOMPARE(session.main().context().project.currentMap, map);

    session.add(kind, "Герой");
    QVERIFY(doubleClickRow(session.treeView(), session.tree().findText("[" + kind + "]Герой")));
    ObjectEditor *editor = session.windows.objectEditor(kind);
    QVERIFY(editor != nullptr && editor->isVisible());
    SoundSlot &objectSlot = StagingSlot(*editor);
    objectSlot.load(ScratchFile(scratch, "Предмет.wav", pickedForObject));

    QVERIFY(chooseMenuItem(&session.main(), "Карта", "Свойства карты"));
    TMap_Options &window = session.window();
    QVERIFY(window.isVisible());
    window.track().load(ScratchFile(scratch, "Музыка.wav", pickedForTrack));
    QVERIFY(clickWindowButton(&window, "Сохранить"));
    QCOMPARE(BytesOf(JoinPath(TracksFolderPath(project), map + ".wav")), pickedForTrack);
    window.close();

    QCOMPARE(BytesOf(objectSlot.pendingFile()), pickedForObject);
    QVERIFY(clickWindowButton(editor, "Сохранить"));
    QCOMPARE(BytesOf(JoinPath(ObjectFolderPath(project, "Герой"), objectSound)), pickedForObject);
    editor->close();
    QCOMPARE(session.install.stagedFiles(), QStringList());
    QCOMPARE(session.dialogs.asked.filter("message:"), QStringList());
    QVERIFY(!session.dialogs.hasUnscripted());
}

// "Переименовать" on the map the window shows renames the same map: "Сохранить" writes its files
// under the new name and sets its canvas size.
void TestMapOptionsWindow::renamedMapStaysTheShownMap()
{
    Session session;
    QVERIFY(chooseMenuItem(&session.main(), "Карта", "Свойства карты"));
    TMap_Options &window = session.window();
    QImage floor(16, 16, QImage::Format_RGB32);
    floor.fill(qRgb(10, 120, 200));
    window.floorView().setPicture(floor);
    window.widthField()->setText("3000");
    session.dialogs.inputAnswers.push_back("Подвал");
    QVERIFY(chooseMenuItem(&session.main(), "Карта", "Переименовать"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Свойства карты: Подвал"));

    QVERIFY(clickWindowButton(&window, "Сохранить"));
    QCOMPARE(session.dialogs.asked.filter("message:"), QStringList());
    const QString project = session.main().context().project.projectFolder;
    QCOMPARE(QImage(FloorTexturePath(project, "Подвал")).pixel(0, 0), qRgb(10, 120, 200));
    QVERIFY(!QFile::exists(FloorTexturePath(project, "Первая")));
    QCOMPARE(session.main().context().map.canvasSize().width(), 3000);
    window.close();
    QVERIFY(!session.dialogs.hasUnscripted());
}

QTEST_MAIN(TestMapOptionsWindow)
#include "tst_map_options_window.moc"
