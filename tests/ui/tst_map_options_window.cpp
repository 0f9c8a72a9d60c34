// The map properties window as the start-up makes it: opened from the main menu and from the map
// list's context menu, over the main window, with the map list locked while it is open.
#include "core/catalogue/kinds.h"
#include "core/map/canvas_controller.h"
#include "core/media/sound_slot.h"
#include "core/treelist/tree_list.h"
#include "editors/tmap_options.h"
#include "support/project_session.h"
#include "support/sine_wave.h"
#include "support/ui_driver.h"
#include "support/window_checks.h"
#include "ui/tmap_editor.h"
#include "ui/tree_list_view.h"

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
    QStringList staged() const { return QDir(install.stagingFolder()).entryList(QDir::Files); }
};

} // namespace

class TestMapOptionsWindow : public QObject {
    Q_OBJECT

private slots:
    void openedFromTheMainWindow_data();
    void openedFromTheMainWindow();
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

QTEST_MAIN(TestMapOptionsWindow)
#include "tst_map_options_window.moc"
