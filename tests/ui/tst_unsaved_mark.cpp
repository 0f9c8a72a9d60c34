// The main window's modified marker and its status bar: the title carries the marker while the
// map or the project's lists hold changes not yet saved, and "Сохранить проект" takes it away
// with a short confirmation.
#include "core/catalogue/kinds.h"
#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/project/editor_context.h"
#include "core/treelist/tree_list.h"
#include "support/project_session.h"
#include "support/ui_driver.h"
#include "ui/canvas_widget.h"
#include "ui/tmap_editor.h"

#include <QScrollArea>
#include <QStatusBar>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

const QString kSavedTitle = QStringLiteral("Vornik FPS v 1.1 - Игра");
const QString kModifiedTitle = kSavedTitle + QStringLiteral("*");

// A new project with a wall armed for placing.
struct Session : ProjectSession {
    Session()
    {
        add(kinds::kWall, "Кирпич");
        QVERIFY(clickRow(treeView(), tree().findText("[Стена]Кирпич")));
        // The wall's line is in the object tree now: saved, so that the test starts unmodified.
        QVERIFY(chooseMenuItem(&main(), "Файл", "Сохранить проект"));
        main().statusBar()->clearMessage();
    }

    CanvasWidget *canvas() const { return main().canvas(); }

    // A copy placed the way the hand does it: press, the timer's tick, release.
    void placeByHand(QPoint at) const
    {
        QCursor::setPos(canvas()->mapToGlobal(at));
        QTest::mousePress(canvas(), Qt::LeftButton, {}, at);
        canvas()->tickNow();
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, at);
    }
};

} // namespace

class TestUnsavedMark : public QObject {
    Q_OBJECT

private slots:
    void markFollowsUnsavedChanges_data();
    void markFollowsUnsavedChanges();
};

void TestUnsavedMark::markFollowsUnsavedChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a wall placed on the canvas") << "place";
    QTest::newRow("a wall placed by the canvas's controller") << "controller";
    QTest::newRow("an object added to the tree") << "object";
    QTest::newRow("a map added to the list") << "map";
}

void TestUnsavedMark::markFollowsUnsavedChanges()
{
    QFETCH(QString, change);
    Session session;
    TMap_Editor &main = session.main();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(shownTitle(&main), kSavedTitle);
    QCOMPARE(main.statusBar()->currentMessage(), QString());

    if (change == "place") {
        session.placeByHand(QPoint(40, 40));
    } else if (change == "controller") {
        // Not through a handler of the window: the document's own change brings the mark.
        EditorContext &context = main.context();
        context.canvas.pressOnCanvas(context, Qt::LeftButton, CanvasPointer{QPoint(40, 40)});
        context.canvas.tick(context, CanvasPointer{QPoint(70, 70)});
        context.canvas.releaseOnCanvas(context, Qt::LeftButton);
    } else if (change == "object") {
        session.add(kinds::kHealth, "Бинт");
    } else {
        session.dialogs.inputAnswers.push_back("Вторая");
        QVERIFY(chooseMenuItem(&main, "Карта", "Новая карта"));
    }
    QTRY_COMPARE(shownTitle(&main), kModifiedTitle);
    QVERIFY(main.isWindowModified());

    QVERIFY(chooseMenuItem(&main, "Файл", "Сохранить проект"));
    QCOMPARE(shownTitle(&main), kSavedTitle);
    QCOMPARE(main.statusBar()->currentMessage(), QStringLiteral("Проект сохранён"));
    // Nothing changes afterwards on its own: the mark stays off.
    QTest::qWait(20);
    QCOMPARE(shownTitle(&main), kSavedTitle);
    QCOMPARE(session.dialogs.asked.filter("message:"), QStringList());
    QVERIFY(!session.dialogs.hasUnscripted());
}

QTEST_MAIN(TestUnsavedMark)
#include "tst_unsaved_mark.moc"
