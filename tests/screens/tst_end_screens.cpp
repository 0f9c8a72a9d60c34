// The win and lose screen editors over a project's menu folder: their windows, and what a load
// writes at once.
#include "core/error/messages.h"
#include "core/objects/picture_file.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "screens/end_screen_editors.h"
#include "screens/screen_background.h"
#include "support/picture_samples.h"
#include "support/test_editor.h"
#include "support/window_checks.h"

#include <QImageReader>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

struct EndScreensFixture {
    EndScreensFixture()
    {
        // Inside the screen, so that a window centred over it is not moved to stay on the screen.
        mainWindow.setGeometry(mainWindow.screen()->availableGeometry().adjusted(20, 20, -20, -20));
        mainWindow.show();
        folder = editor.openBareProject();
        WritePicture(Pattern(640, 480, 1), file(true), "png");
        WritePicture(Pattern(800, 600, 2), file(false), "png");
    }

    EndScreenEditor &screen(bool win) { return win ? static_cast<EndScreenEditor &>(winScreen) : loseScreen; }
    QString file(bool win) const { return MenuPicturePath(folder, win ? names::kWinScreen : names::kLoseScreen); }
    QStringList messages() const { return editor.dialogs.asked.filter("message:"); }

    TestEditor editor;
    QWidget mainWindow;
    QString folder;
    Tend_game winScreen{editor.context, &mainWindow};
    TForm8 loseScreen{editor.context};
    QTemporaryDir picked;
};

void AddScreenColumn()
{
    QTest::addColumn<bool>("win");
    QTest::newRow("win") << true;
    QTest::newRow("lose") << false;
}

} // namespace

class TestEndScreens : public QObject {
    Q_OBJECT

private slots:
    void windows_data();
    void windows();
    void loadStoresPngAndLeavesTheOtherScreen_data() { AddScreenColumn(); }
    void loadStoresPngAndLeavesTheOtherScreen();
    void unreadableWhileShowingKeepsTheView_data() { AddScreenColumn(); }
    void unreadableWhileShowingKeepsTheView();
};

void TestEndScreens::windows_data()
{
    QTest::addColumn<bool>("win");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("viewSize");
    QTest::newRow("win") << true << "Окно \"Игра пройдена\"" << QSize(640, 478);
    QTest::newRow("lose") << false << "Окно \"Вы проиграли\"" << QSize(800, 600);
}

void TestEndScreens::windows()
{
    QFETCH(bool, win);
    QFETCH(QString, caption);
    QFETCH(QSize, viewSize);
    EndScreensFixture f;
    EndScreenEditor &screen = f.screen(win);
    screen.open();
    QVERIFY(screen.isVisible());
    QCOMPARE(screen.windowTitle(), caption);
    QCOMPARE(screen.background()->size(), viewSize);
    QCOMPARE(screen.size(), viewSize);
    QVERIFY(SamePixels(screen.background()->picture(), ReadPicture(f.file(win))));
    if (win) {
        const QString fault = ToolWindowFault(screen, f.mainWindow);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    } else {
        QVERIFY(screen.parentWidget() == nullptr);
        QVERIFY(!screen.windowFlags().testFlag(Qt::Tool));
        QVERIFY(!screen.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // It first opens in the middle of the screen, later where the user left it. A window as big
        // as the screen keeps its frame on the screen, so it is off the middle by its frame at most.
        const QPoint offCentre = screen.geometry().center() - screen.screen()->availableGeometry().center();
        const QSize frame = screen.frameGeometry().size() - screen.size();
        QVERIFY2(qAbs(offCentre.x()) <= std::max(2, frame.width()) && qAbs(offCentre.y()) <= std::max(2, frame.height()),
                 qPrintable(QString("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
        screen.move(30, 40);
        screen.close();
        screen.open();
        QCOMPARE(screen.pos(), QPoint(30, 40));
    }

    // The buttons sit over the top left corner of the view, one below the other.
    QPushButton *load = screen.background()->loadButton();
    QPushButton *exportButton = screen.background()->exportButton();
    QCOMPARE(load->text(), QString("Загрузить фон"));
    QCOMPARE(exportButton->text(), QString("Сохранить фон как..."));
    QVERIFY(load->x() < 20 && load->y() < 20);
    QCOMPARE(exportButton->x(), load->x());
    QVERIFY(exportButton->y() > load->geometry().bottom());

    // The view follows the window's size; the buttons stay in its corner.
    const QPoint corner = load->pos();
    screen.resize(500, 300);
    screen.layout()->activate();
    QCOMPARE(screen.background()->size(), QSize(500, 300));
    QCOMPARE(load->pos(), corner);
}

void TestEndScreens::loadStoresPngAndLeavesTheOtherScreen()
{
    QFETCH(bool, win);
    EndScreensFixture f;
    EndScreenEditor &screen = f.screen(win);
    screen.open();
    const QByteArray other = ReadFileBytes(f.file(!win));
    const QString picked = f.picked.filePath("Победа.jpg");
    WritePicture(Pattern(320, 200, 33), picked, "jpeg");
    f.editor.dialogs.fileAnswers.push_back(picked);
    QTest::mouseClick(screen.background()->loadButton(), Qt::LeftButton);

    QCOMPARE(f.messages(), QStringList());
    QCOMPARE(QImageReader(f.file(win)).format(), QByteArray("png"));
    QVERIFY(SamePixels(ReadPicture(f.file(win)), ReadPicture(picked)));
    QVERIFY(SamePixels(screen.background()->picture(), ReadPicture(picked)));
    QCOMPARE(ReadFileBytes(f.file(!win)), other);

    // The other editor shows its own screen.
    f.screen(!win).open();
    QVERIFY(SamePixels(f.screen(!win).background()->picture(), ReadPicture(f.file(!win))));
}

void TestEndScreens::unreadableWhileShowingKeepsTheView()
{
    QFETCH(bool, win);
    EndScreensFixture f;
    EndScreenEditor &screen = f.screen(win);
    screen.open();
    const QImage shown = screen.background()->picture();
    screen.close();
    WriteFileBytes(f.file(win), "\x89PNG broken");

    screen.open();
    QVERIFY(screen.isVisible());
    const QStringList messages = f.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith("message:" + messages::cannotOpenFile(f.file(win), QString())),
             qPrintable(messages[0]));
    QCOMPARE(screen.background()->picture(), shown);
}

QTEST_MAIN(TestEndScreens)
#include "tst_end_screens.moc"
