// "Редактор меню" over a project's menu folder: what it shows, and what each load writes at once.
#include "core/error/messages.h"
#include "core/objects/picture_file.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "editors/texture_formats.h"
#include "screens/screen_background.h"
#include "screens/tmenu_editor.h"
#include "support/picture_samples.h"
#include "support/test_editor.h"
#include "support/window_checks.h"

#include <QImageReader>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

// The filter every button picture's open dialog must be asked with: only JPEG files, as
// description and pattern pairs split by bars.
const QString kButtonFilter = QStringLiteral("JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg");
// Index 0 is the background and 1 to kButtonCount the buttons, the order used by file, view and
// load and by every loop here.
constexpr int kPictures = 1 + TMenu_editor::kButtonCount;

// The size of button picture i (1 to 5) in a set; each differs, so a picture shown in the wrong
// place or at the wrong size shows.
QSize ButtonSize(int index)
{
    // Width falls by 12 and height grows by 2 per index: button 1 is 248 by 42, button 5 is 200 by
    // 50.
    return QSize(260 - 12 * index, 40 + 2 * index);
}

// Members are built in declaration order, so editor and mainWindow exist before menu takes
// editor.context and &mainWindow; the constructor body runs after all of them, so the pictures are
// written once the menu is built but before any test opens it.
struct MenuFixture {
    MenuFixture()
    {
        // Inside the screen, so that a window centred over it is not moved to stay on the screen.
        mainWindow.setGeometry(mainWindow.screen()->availableGeometry().adjusted(20, 20, -20, -20));
        mainWindow.show();
        folder = editor.openBareProject();
        writePictures(0);
    }

    // The six pictures in the order the editor reads them: the background, then the buttons.
    QString file(int index) const { return MenuPicturePath(folder, names::menuPictures().at(index)); }
    PictureView *view(int index) const
    {
        // The editor numbers its button views from 0, one below the fixture's index.
        return index == 0 ? menu.background() : menu.buttonPicture(index - 1);
    }
    QPushButton *load(int index) const
    {
        return index == 0 ? menu.background()->loadButton() : menu.buttonLoad(index - 1);
    }

    // A set of the six files, told apart from other sets by its seed: a PNG background and JPEG
    // buttons, as a new project has them.
    void writePictures(int seed) const
    {
        // The background is the size the menu window keeps, 640 by 480.
        WritePicture(Pattern(640, 480, seed), file(0), "png");
        for (int i = 1; i < kPictures; ++i) {
            const QSize size = ButtonSize(i);
            // Each picture is drawn from seed + i, so the pictures within a set differ from each
            // other.
            WritePicture(Pattern(size.width(), size.height(), seed + i), file(i), "jpeg");
        }
    }

    // The raw bytes of all six files in reading order, to prove a load touched only its own file.
    QList<QByteArray> fileBytes() const
    {
        QList<QByteArray> bytes;
        for (int i = 0; i < kPictures; ++i)
            bytes << ReadFileBytes(file(i));
        return bytes;
    }

    // What each view holds now, to prove a failed or cancelled load left the views as they were.
    QList<QImage> shown() const
    {
        QList<QImage> pictures;
        for (int i = 0; i < kPictures; ++i)
            pictures << view(i)->picture();
        return pictures;
    }

    // Whether view i shows what file i holds now.
    bool showsFile(int index) const { return SamePixels(view(index)->picture(), ReadPicture(file(index))); }

    // Only the message entries of the dialog log, so the file dialogs a load asks do not count.
    QStringList messages() const { return editor.dialogs.asked.filter("message:"); }

    TestEditor editor;
    QWidget mainWindow;
    QString folder;
    TMenu_editor menu{editor.context, &mainWindow};
    // Picked files live here, outside the project folder, so an export's target directory can be
    // listed alone.
    QTemporaryDir picked;
};

} // namespace

class TestMenuEditor : public QObject {
    Q_OBJECT

private slots:
    void laidOutAsTheGameMenu();
    void showReadsEveryPicture();
    void loadReplacesTheFileAtOnce_data();
    void loadReplacesTheFileAtOnce();
    void cancelledChoicesChangeNothing();
    void pickedFileUnreadable_data();
    void pickedFileUnreadable();
    void projectFileUnreadableWhileShowing_data();
    void projectFileUnreadableWhileShowing();
    void choosingItWhileShownReadsNothing();
    void backgroundExportedElsewhere();
};

void TestMenuEditor::laidOutAsTheGameMenu()
{
    MenuFixture f;
    f.menu.open();
    QCOMPARE(f.menu.windowTitle(), QString("Редактор меню"));
    const QString fault = ToolWindowFault(f.menu, f.mainWindow);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(f.menu.size(), QSize(640, 480));
    // Equal minimum and maximum sizes keep the window fixed at 640 by 480.
    QCOMPARE(f.menu.minimumSize(), f.menu.maximumSize());
    QCOMPARE(f.menu.background()->geometry(), QRect(0, 0, 640, 480));

    QPushButton *loadBackground = f.menu.background()->loadButton();
    QPushButton *exportBackground = f.menu.background()->exportButton();
    QCOMPARE(loadBackground->text(), QString("Загрузить фон"));
    QCOMPARE(exportBackground->text(), QString("Сохранить фон как"));
    QCOMPARE(exportBackground->x(), loadBackground->x());
    QVERIFY(exportBackground->y() > loadBackground->geometry().bottom());
    // The export button ends left of x = 200, where the button pictures begin.
    QVERIFY(exportBackground->mapTo(&f.menu, QPoint(exportBackground->width(), 0)).x() < 200);

    QStringList captions;
    for (int i = 1; i < kPictures; ++i) {
        // Pictures start 176 down and step 56: button 1 at y = 176, button 5 at y = 400; the
        // tallest, 50, fits within the step.
        QCOMPARE(f.view(i)->geometry(), QRect(QPoint(200, 176 + 56 * (i - 1)), ButtonSize(i)));
        QPushButton *load = f.load(i);
        captions << load->text();
        // Each load button sits right of the widest picture, past x = 448, and inside the 640
        // width.
        QVERIFY2(load->geometry().right() < 640 && load->x() > 200 + ButtonSize(1).width(), qPrintable(load->text()));
        QCOMPARE(load->x(), f.load(1)->x());
        QVERIFY(i == 1 || load->y() > f.load(i - 1)->geometry().bottom());
    }
    // The captions are compared exactly as the editor writes them.
    QCOMPARE(captions, QStringList({"Загрузить \"Продолжить\"", "Загрузить \"Новая ира\"", "Загрузить \"Сохранить\"",
                                    "Загрузить \"Загрузить\"", "Загрузить \"Выход\""}));
    // Every control lies over the background and can be clicked.
    for (QWidget *control : {static_cast<QWidget *>(loadBackground), static_cast<QWidget *>(exportBackground)})
        QCOMPARE(f.menu.childAt(control->mapTo(&f.menu, control->rect().center())), control);
    for (int i = 1; i < kPictures; ++i) {
        // childAt returning the widget itself means no other child covers its centre.
        QCOMPARE(f.menu.childAt(f.view(i)->geometry().center()), f.view(i));
        QCOMPARE(f.menu.childAt(f.load(i)->geometry().center()), f.load(i));
    }
}

void TestMenuEditor::showReadsEveryPicture()
{
    MenuFixture f;
    // Building the editor reads no picture; only open does.
    for (int i = 0; i < kPictures; ++i)
        QVERIFY(f.view(i)->isEmpty());
    f.menu.open();
    QVERIFY(f.menu.isVisible());
    for (int i = 0; i < kPictures; ++i)
        QVERIFY2(f.showsFile(i), qPrintable(f.file(i)));
    QCOMPARE(f.editor.dialogs.asked, QStringList());

    // Closed and opened again, it shows the files as they are then.
    f.menu.close();
    // A new set, seed 90, written while closed must show on the next open.
    f.writePictures(90);
    f.menu.open();
    for (int i = 0; i < kPictures; ++i)
        QVERIFY2(f.showsFile(i), qPrintable(f.file(i)));
}

void TestMenuEditor::loadReplacesTheFileAtOnce_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("pickedName");
    QTest::addColumn<QByteArray>("pickedFormat");
    QTest::addColumn<QByteArray>("storedFormat");
    // The background is stored as PNG whatever the picked format; buttons take JPEG only and keep
    // it, picked as .jpg, .jpeg or upper-case .JPG.
    QTest::newRow("background from JPEG") << 0 << "Закат.jpg" << QByteArray("jpeg") << QByteArray("png");
    QTest::newRow("background from BMP") << 0 << "Стена.bmp" << QByteArray("bmp") << QByteArray("png");
    QTest::newRow("Продолжить") << 1 << "Дальше.jpg" << QByteArray("jpeg") << QByteArray("jpeg");
    QTest::newRow("Новая ира, picked as .jpeg") << 2 << "Начать.jpeg" << QByteArray("jpeg") << QByteArray("jpeg");
    QTest::newRow("Сохранить") << 3 << "Запись.jpg" << QByteArray("jpeg") << QByteArray("jpeg");
    QTest::newRow("Загрузить") << 4 << "Чтение.JPG" << QByteArray("jpeg") << QByteArray("jpeg");
    QTest::newRow("Выход") << 5 << "Конец.jpg" << QByteArray("jpeg") << QByteArray("jpeg");
}

void TestMenuEditor::loadReplacesTheFileAtOnce()
{
    QFETCH(int, index);
    QFETCH(QString, pickedName);
    QFETCH(QByteArray, pickedFormat);
    QFETCH(QByteArray, storedFormat);

    MenuFixture f;
    f.menu.open();
    const QList<QByteArray> before = f.fileBytes();
    const QString picked = f.picked.filePath(pickedName);
    // 300 by 60 matches no ButtonSize, so a button view that takes the picked picture's size shows
    // it.
    WritePicture(Pattern(300, 60, 77), picked, pickedFormat.constData());
    const QImage pickedPicture = ReadPicture(picked);
    f.editor.dialogs.fileAnswers.push_back(picked);
    QTest::mouseClick(f.load(index), Qt::LeftButton);

    QCOMPARE(f.messages(), QStringList());
    QCOMPARE(QImageReader(f.file(index)).format(), storedFormat);
    QVERIFY(SamePixels(ReadPicture(f.file(index)), pickedPicture));
    // A button picture is the picked file itself, not a picture written again.
    if (index > 0)
        QCOMPARE(ReadFileBytes(f.file(index)), ReadFileBytes(picked));
    QVERIFY(SamePixels(f.view(index)->picture(), pickedPicture));
    if (index > 0)
        QCOMPARE(f.view(index)->size(), QSize(300, 60));
    const QList<QByteArray> after = f.fileBytes();
    for (int i = 0; i < kPictures; ++i)
        QVERIFY2(i == index || after[i] == before[i], qPrintable(f.file(i)));

    // Closing keeps the change; the next showing reads it.
    f.menu.close();
    QCOMPARE(f.fileBytes(), after);
    f.menu.open();
    QVERIFY(SamePixels(f.view(index)->picture(), pickedPicture));
}

void TestMenuEditor::cancelledChoicesChangeNothing()
{
    MenuFixture f;
    f.menu.open();
    const QList<QByteArray> files = f.fileBytes();
    const QList<QImage> shown = f.shown();
    for (int i = 0; i < kPictures; ++i) {
        // An empty answer is a cancelled file dialog.
        f.editor.dialogs.fileAnswers.push_back(QString());
        QTest::mouseClick(f.load(i), Qt::LeftButton);
    }
    // The background's dialog takes the texture open filter, the buttons' dialogs the JPEG-only
    // one, in index order.
    QStringList asked = {"openpicture:" + TextureOpenFilter()};
    for (int i = 1; i < kPictures; ++i)
        asked << "openpicture:" + kButtonFilter;
    QCOMPARE(f.editor.dialogs.asked, asked);
    QCOMPARE(f.fileBytes(), files);
    QCOMPARE(f.shown(), shown);
}

void TestMenuEditor::pickedFileUnreadable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("content");   // empty: the picked file does not exist
    QTest::newRow("background, missing") << 0 << QByteArray();
    QTest::newRow("background, not a picture") << 0 << QByteArray("not a picture");
    QTest::newRow("Выход, missing") << 5 << QByteArray();
    QTest::newRow("Выход, not a picture") << 5 << QByteArray("not a picture");
}

void TestMenuEditor::pickedFileUnreadable()
{
    QFETCH(int, index);
    QFETCH(QByteArray, content);
    MenuFixture f;
    f.menu.open();
    const QList<QByteArray> files = f.fileBytes();
    const QList<QImage> shown = f.shown();
    const QString picked = f.picked.filePath("Картинка.jpg");
    // With empty content nothing is written, so the picked path does not exist.
    if (!content.isEmpty())
        WriteFileBytes(picked, content);
    f.editor.dialogs.fileAnswers.push_back(picked);
    QTest::mouseClick(f.load(index), Qt::LeftButton);

    const QStringList messages = f.messages();
    QCOMPARE(messages.size(), 1);
    // Only the start is compared, against the message built with an empty second argument.
    QVERIFY2(messages[0].startsWith("message:" + messages::cannotOpenFile(picked, QString())), qPrintable(messages[0]));
    QCOMPARE(f.fileBytes(), files);
    QCOMPARE(f.shown(), shown);
    QVERIFY(f.menu.isVisible());
}

void TestMenuEditor::projectFileUnreadableWhileShowing_data()
{
    QTest::addColumn<int>("broken");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("shownBefore");
    // The first two rows break a file on the first showing, when the views are still empty; the
    // others after one showing. The JPEG row puts a JPEG under the PNG background's name, which
    // must be reported as unreadable.
    QTest::newRow("background missing, first showing") << 0 << "missing" << false;
    QTest::newRow("Новая_игра not a picture, first showing") << 2 << "not a picture" << false;
    QTest::newRow("background a JPEG under its name") << 0 << "JPEG" << true;
    QTest::newRow("Новая_игра missing") << 2 << "missing" << true;
    QTest::newRow("Выход not a picture") << 5 << "not a picture" << true;
}

void TestMenuEditor::projectFileUnreadableWhileShowing()
{
    QFETCH(int, broken);
    QFETCH(QString, problem);
    QFETCH(bool, shownBefore);
    MenuFixture f;
    if (shownBefore) {
        f.menu.open();
        // One showing and closing leaves the seed 0 set in the views.
        f.menu.close();
    }
    const QList<QImage> before = f.shown();
    // A new set, seed 120, then one file broken, so a view that was read shows seed 120 pixels.
    f.writePictures(120);
    if (problem == "missing")
        QVERIFY(QFile::remove(f.file(broken)));
    else if (problem == "JPEG")
        WritePicture(Pattern(640, 480, 5), f.file(broken), "jpeg");
    else
        WriteFileBytes(f.file(broken), "JFIF?");

    f.menu.open();
    QVERIFY(f.menu.isVisible());
    const QStringList messages = f.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith("message:" + messages::cannotOpenFile(f.file(broken), QString())),
             qPrintable(messages[0]));
    // The files before the broken one are read; it and the ones after keep what they showed.
    for (int i = 0; i < kPictures; ++i) {
        if (i < broken)
            QVERIFY2(f.showsFile(i), qPrintable(f.file(i)));
        else
            QVERIFY2(f.view(i)->picture() == before[i], qPrintable(f.file(i)));
    }
}

void TestMenuEditor::choosingItWhileShownReadsNothing()
{
    MenuFixture f;
    f.menu.open();
    const QList<QImage> shown = f.shown();
    f.writePictures(60);
    // A second open while visible rereads nothing, though the files changed.
    f.menu.open();
    QVERIFY(f.menu.isVisible());
    QCOMPARE(f.shown(), shown);

    f.menu.hide();
    // After hide, open reads the files again.
    f.menu.open();
    for (int i = 0; i < kPictures; ++i)
        QVERIFY2(f.showsFile(i), qPrintable(f.file(i)));
}

void TestMenuEditor::backgroundExportedElsewhere()
{
    MenuFixture f;
    f.menu.open();
    const QList<QByteArray> files = f.fileBytes();
    const QString copy = f.picked.filePath("Копия фона.bmp");
    // The second click's empty answer cancels it.
    f.editor.dialogs.fileAnswers = {copy, QString()};
    QTest::mouseClick(f.menu.background()->exportButton(), Qt::LeftButton);
    QTest::mouseClick(f.menu.background()->exportButton(), Qt::LeftButton);

    QCOMPARE(f.editor.dialogs.asked, QStringList(2, "savepicture:" + TextureSaveFilter()));
    // The copy's format follows its .bmp extension, not the stored PNG.
    QCOMPARE(QImageReader(copy).format(), QByteArray("bmp"));
    QVERIFY(SamePixels(ReadPicture(copy), ReadPicture(f.file(0))));
    QCOMPARE(f.fileBytes(), files);
    // Only the first click wrote a file; the cancelled one left nothing in the directory.
    QCOMPARE(QDir(f.picked.path()).entryList(QDir::Files), QStringList({"Копия фона.bmp"}));
}

QTEST_MAIN(TestMenuEditor)
#include "tst_menu_editor.moc"
