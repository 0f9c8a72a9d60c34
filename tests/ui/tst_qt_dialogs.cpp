// The real boxes: how they answer, the filters in Qt's form, and which window a box appears over.
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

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

// Runs the box the step opens and lets the user act on it: what the box was and how it looked is
// recorded by the hand, which then closes it.
template <typename Step>
void WithBox(const std::function<void(QWidget *box)> &hand, Step step)
{
    QTimer::singleShot(0, [hand] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box != nullptr);
        [&] {
            // A box must come out above the windows that stay on top, or the user cannot see it.
            QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            hand(box);
        }();
        // A check that failed half-way leaves the box open; closing it lets the test report.
        if (box->isVisible())
            box->close();
    });
    step();
}

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT

private slots:
    void yesNoBox_data();
    void yesNoBox();
    void inputBox_data();
    void inputBox();
    void inputBoxShowsTitleAndText_data();
    void inputBoxShowsTitleAndText();
    void filtersInQtForm_data();
    void filtersInQtForm();
    void boxWithNoWindowActive_data();
    void boxWithNoWindowActive();
    void fileChoicesStartInDocumentsThenLastFolder();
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

void TestQtDialogs::yesNoBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter takes Yes") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape counts as No") << int(Qt::Key_Escape) << false;
}

void TestQtDialogs::yesNoBox()
{
    QFETCH(int, key);
    QFETCH(bool, answer);
    QtDialogs dialogs;
    bool asked = false;
    WithBox(
        [key](QWidget *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            QVERIFY(message != nullptr);
            QCOMPARE(message->icon(), QMessageBox::NoIcon);
            QCOMPARE(message->text(), QString("Сохранить изменения карты?"));
            QTest::keyClick(box, Qt::Key(key));
        },
        [&] { asked = dialogs.askYesNo("Сохранить изменения карты?"); });
    QCOMPARE(asked, answer);
}

void TestQtDialogs::inputBox_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("answer");
    QTest::newRow("OK gives what was typed") << true << "Подвал";
    QTest::newRow("Cancel gives the default") << false << "Карта1";
}

void TestQtDialogs::inputBox()
{
    QFETCH(bool, accepted);
    QFETCH(QString, answer);
    QtDialogs dialogs;
    QString given;
    WithBox(
        [accepted](QWidget *box) {
            auto *input = qobject_cast<QInputDialog *>(box);
            QVERIFY(input != nullptr);
            QCOMPARE(input->windowTitle(), QString("Добавление карты"));
            QCOMPARE(input->labelText(), QString("Введите имя:"));
            QCOMPARE(input->textValue(), QString("Карта1"));
            input->setTextValue("Подвал");
            accepted ? input->accept() : input->reject();
        },
        [&] { given = dialogs.inputText("Добавление карты", "Введите имя:", "Карта1"); });
    QCOMPARE(given, answer);
}

void TestQtDialogs::inputBoxShowsTitleAndText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("defaultText");
    QTest::newRow("new object") << "Добавление объекта" << "Объект13";
    QTest::newRow("long name") << "Переименовать" << "ПодземельеСДраконамиИСокровищамиНаТретьемЭтаже";
}

// The box is wide enough for its whole title in a bold title bar beside the bar's icon and
// buttons, and its field for the whole default text.
void TestQtDialogs::inputBoxShowsTitleAndText()
{
    QFETCH(QString, title);
    QFETCH(QString, defaultText);
    QtDialogs dialogs;
    WithBox(
        [&](QWidget *box) {
            auto *field = box->findChild<QLineEdit *>();
            QVERIFY(field != nullptr);
            QFont titleFont = box->font();
            titleFont.setBold(true);
            const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title);
            QVERIFY2(box->width() >= titleWidth + 100, qPrintable(QString("%1 for %2").arg(box->width()).arg(titleWidth)));
            const int textWidth = field->fontMetrics().horizontalAdvance(defaultText);
            QVERIFY2(field->width() >= textWidth + 12, qPrintable(QString("%1 for %2").arg(field->width()).arg(textWidth)));
            qobject_cast<QDialog *>(box)->reject();
        },
        [&] { dialogs.inputText(title, "Введите имя:", defaultText); });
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

void TestQtDialogs::fileChoicesStartInDocumentsThenLastFolder()
{
    // The program runs with its installation as the working folder; the user's documents are
    // elsewhere, named in the user's folder settings.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString install = root.filePath("установка");
    const QString documents = root.filePath("Документы");
    const QString games = root.filePath("Игры");
    for (const QString &folder : {install, documents, games, root.filePath("config")})
        QVERIFY(QDir().mkpath(folder));
    QFile userDirs(root.filePath("config/user-dirs.dirs"));
    QVERIFY(userDirs.open(QIODevice::WriteOnly));
    userDirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    userDirs.close();
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(install);
    const auto restore = qScopeGuard([&] {
        QDir::setCurrent(oldCurrent);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    });

    QtDialogs dialogs;
    QString startedIn;
    const auto choose = [&startedIn](const QString &answer) {
        return [&startedIn, answer](QWidget *box) {
            auto *dialog = qobject_cast<QFileDialog *>(box);
            QVERIFY(dialog != nullptr);
            startedIn = dialog->directory().absolutePath();
            dialog->selectFile(answer);
            // As the user pressing the dialog's own button.
            QMetaObject::invokeMethod(dialog, "accept");
        };
    };
    QString chosen;
    WithBox(choose(games + "/Мой шутер"), [&] { chosen = dialogs.chooseSaveFile(QString()); });
    QCOMPARE(startedIn, documents);
    QCOMPARE(chosen, games + "/Мой шутер");

    WithBox(choose(QString()), [&] { dialogs.chooseOpenFile("Файлы проекта|*.fps"); });
    QCOMPARE(startedIn, games);
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qt_dialogs.moc"
