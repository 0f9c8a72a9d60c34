// The real boxes: the filters in Qt's form, and which window a box appears over.
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

using namespace vornik;

namespace {

// Runs the box the step opens and closes it at once; returns the window it belonged to.
template <typename Step>
QWidget *OwnerOfBox(Step step)
{
    QWidget *owner = nullptr;
    QTimer::singleShot(0, [&owner] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            owner = box->parentWidget();
            box->close();
        }
    });
    step();
    return owner;
}

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT

private slots:
    void filtersInQtForm_data();
    void filtersInQtForm();
    void boxWithNoWindowActive_data();
    void boxWithNoWindowActive();
};

void TestQtDialogs::filtersInQtForm_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qtForm");
    QTest::newRow("patterns added") << "Bitmaps|*.bmp" << "Bitmaps (*.bmp)";
    QTest::newRow("several patterns") << "Sounds|*.mp3;*.wav" << "Sounds (*.mp3 *.wav)";
    QTest::newRow("patterns already shown") << "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg"
                                            << "JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)";
    QTest::newRow("other brackets") << "JPEG Bitmap (JPG)|*.jpg;*.jpeg|All Files|*"
                                    << "JPEG Bitmap (JPG) (*.jpg *.jpeg);;All Files (*)";
}

void TestQtDialogs::filtersInQtForm()
{
    QFETCH(QString, filter);
    QFETCH(QString, qtForm);
    QCOMPARE(QtFileFilter(filter), qtForm);
}

void TestQtDialogs::boxWithNoWindowActive_data()
{
    QTest::addColumn<bool>("askerStillShown");
    QTest::newRow("over the window that asked before") << true;
    QTest::newRow("over the main window once that one is closed") << false;
}

void TestQtDialogs::boxWithNoWindowActive()
{
    QFETCH(bool, askerStillShown);
    QWidget mainWindow;
    mainWindow.show();
    QWidget asker;
    asker.show();
    QApplication::setActiveWindow(&asker);
    QtDialogs dialogs(&mainWindow);

    QCOMPARE(OwnerOfBox([&dialogs] { dialogs.chooseOpenFile("Картинки|*.png"); }), &asker);
    // The file choice has closed and the window system has not yet made any window active.
    QApplication::setActiveWindow(nullptr);
    if (!askerStillShown)
        asker.close();
    QWidget *expected = askerStillShown ? &asker : &mainWindow;
    QCOMPARE(OwnerOfBox([&dialogs] { dialogs.showMessage("Cannot create file"); }), expected);
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qt_dialogs.moc"
