// "Опции проекта" over a real project: what it shows, what "Сохранить" writes, byte for byte.
#include "core/error/messages.h"
#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"
#include "support/editor_windows_fixture.h"
#include "support/ui_driver.h"
#include "ui/tmap_editor.h"
#include "ui/tnw.h"
#include "ui/toptions.h"
#include "widgets/notes_field.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

QByteArray crlf(const QStringList &lines)
{
    // Joins the lines with CRLF, adds a final CRLF, and encodes the result as cp1251. For example,
    // {"a","b"} becomes "a\r\nb\r\n".
    return EncodeCp1251(lines.join("\r\n") + "\r\n");
}

// The first section holds the seven keys in the order of the window's fields: field i is the line
// at index i+1. The second section must survive a save unchanged, and the value with U+00A0 checks
// that a no-break space survives the cp1251 round trip.
const QStringList kFilledSettings = {"[globalnie]", "avtor=Иван Петров", "icq=123\u00A0456", "E-mail=ivan@example.ru",
                                     "versija=1.0", "licensija=Свободная", "nomer=77", "sajt=example.ru",
                                     "[test]", "level=3"};

} // namespace

struct OptionsFixture : EditorWindowsFixture {
    TMap_Editor &main() const { return windows.mainWindow(); }
    TOptions &options() const { return windows.optionsWindow(); }

    // "Новый проект" in the start window; returns the project folder.
    QString newProject(const QString &name)
    {
        // Queues the folder and the first map's name for the fakes, then starts the project from
        // the start window if it is shown, otherwise from the main menu.
        const QString folder = install.projectPath(name);
        dialogs.fileAnswers.push_back(folder);
        dialogs.inputAnswers.push_back("Карта1");
        if (windows.startWindow().isVisible())
            QTest::mouseClick(windows.startWindow().newButton(), Qt::LeftButton);
        else
            chooseMenuItem(&main(), "Файл", "Новый проект");
        return folder;
    }

    // True only if the menu item was found and the window actually came up.
    bool openOptions() { return chooseMenuItem(&main(), "Игра", "Свойства") && options().isVisible(); }

    QStringList fieldTexts() const
    {
        QStringList texts;
        for (int i = 0; i < 7; ++i)
            texts << options().field(i)->text();
        return texts;
    }

    void retype(int field, const QString &text) const
    {
        QLineEdit *edit = options().field(field);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Everything is selected and deleted first, so the field ends up holding exactly the given
        // text; an empty text leaves it empty.
        typeText(edit, text);
    }
};

class TestOptionsWindow : public QObject {
    Q_OBJECT

private slots:
    void defaultNotesBeforeAnyProject();
    void roundTrip();
    void sectionMissingShowsEmptyFields();
    void notesRoundTrip_data();
    void notesRoundTrip();
    void projectWithoutNotesKeepsPreviousNotes();
    void notesThatCannotBeWritten();
};

void TestOptionsWindow::defaultNotesBeforeAnyProject()
{
    OptionsFixture fixture;
    QCOMPARE(fixture.options().windowTitle(), QString("Опции проекта"));
    QCOMPARE(fixture.options().notes()->toPlainText().split('\n'),
             QStringList({"Вся информация в окне \"Опции проекта\"", "нужна для ВАС самих. Это информация",
                          "НИКОГДА не будет доступна игроку.", "", "Это можно стереть и написать свою..."}));
    // Without a project "Свойства" does nothing.
    fixture.windows.startWindow().close();
    // The menu item is found, but without a project the window stays hidden and the main window
    // stays enabled.
    QVERIFY(chooseMenuItem(&fixture.main(), "Игра", "Свойства"));
    QVERIFY(!fixture.options().isVisible());
    QVERIFY(fixture.main().isEnabled());
}

void TestOptionsWindow::roundTrip()
{
    OptionsFixture fixture;
    const QString folder = fixture.newProject("Опции");
    QVERIFY(fixture.main().isEnabled());
    // Overwrites the settings that the new project wrote, so the window reads known values.
    WriteFileBytes(ProjectSettingsPath(folder), crlf(kFilledSettings));

    QVERIFY(fixture.openOptions());
    QVERIFY(!fixture.main().isEnabled());
    QCOMPARE(fixture.fieldTexts(), QStringList({"Иван Петров", "123\u00A0456", "ivan@example.ru", "1.0", "Свободная", "77",
                                                "example.ru"}));

    fixture.retype(0, "Пётр Сидоров");
    fixture.retype(3, "2.1 бета");
    fixture.retype(5, "");
    QPlainTextEdit *notes = fixture.options().notes();
    notes->selectAll();
    QTest::keyClick(notes, Qt::Key_Delete);
    typeText(notes, "Первая строка");
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClick(notes, Qt::Key_Return);
    typeText(notes, "Третья");
    // The window's first push button is the one that saves.
    QTest::mouseClick(fixture.options().findChild<QPushButton *>(), Qt::LeftButton);

    QStringList expected = kFilledSettings;
    expected[1] = "avtor=Пётр Сидоров";
    expected[4] = "versija=2.1 бета";
    expected[6] = "nomer=";
    // Only the three changed lines differ; line order and the second section are kept byte for
    // byte.
    QCOMPARE(ReadFileBytes(ProjectSettingsPath(folder)), crlf(expected));
    // Notes are written with CRLF and without a final line end, because the typed text ends
    // without a Return.
    QCOMPARE(ReadFileBytes(InformationPath(folder)), EncodeCp1251("Первая строка\r\n\r\nТретья"));
    QVERIFY(fixture.options().isVisible());
    // Saving leaves the window open and the main window still locked.
    QVERIFY(!fixture.main().isEnabled());

    fixture.options().close();
    QVERIFY(fixture.main().isEnabled());
    QVERIFY(!fixture.dialogs.hasUnscripted());
    QCOMPARE(fixture.dialogs.asked.filter("message:"), QStringList());
}

void TestOptionsWindow::sectionMissingShowsEmptyFields()
{
    OptionsFixture fixture;
    const QString folder = fixture.newProject("Без раздела");
    WriteFileBytes(ProjectSettingsPath(folder), crlf({"[test]", "level=2"}));

    QVERIFY(fixture.openOptions());
    // QStringList(7) is seven empty strings.
    QCOMPARE(fixture.fieldTexts(), QStringList(7));
    fixture.retype(6, "сайт.ру");
    QTest::mouseClick(fixture.options().findChild<QPushButton *>(), Qt::LeftButton);

    const QByteArray written = ReadFileBytes(ProjectSettingsPath(folder));
    QVERIFY2(written.startsWith(crlf({"[test]", "level=2"})), written.constData());
    // The existing section stays first; the missing section is appended after it with all seven
    // keys, empty except the one typed.
    QVERIFY2(written.endsWith(crlf({"[globalnie]", "avtor=", "icq=", "E-mail=", "versija=", "licensija=", "nomer=",
                                    "sajt=сайт.ру"})),
             written.constData());
}

void TestOptionsWindow::notesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    // Each row gives the notes file's bytes and the bytes a save without edits must write. Lone CR
    // or LF becomes CRLF, while tabs, blanks, a final line end and the other bytes are kept as
    // they are.
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("final line end") << EncodeCp1251("строка\r\n") << EncodeCp1251("строка\r\n");
    QTest::newRow("lone CR and LF") << QByteArray("a\rb\nc") << QByteArray("a\r\nb\r\nc");
    QTest::newRow("tabs and blanks") << QByteArray("\ta  b  \r\n  ") << QByteArray("\ta  b  \r\n  ");
    QTest::newRow("no-break space") << QByteArray("100\xA0\xF0\xF3\xE1.") << QByteArray("100\xA0\xF0\xF3\xE1.");
}

void TestOptionsWindow::notesRoundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    OptionsFixture fixture;
    const QString folder = fixture.newProject("Заметки");
    WriteFileBytes(InformationPath(folder), file);
    QVERIFY(fixture.openOptions());
    QTest::mouseClick(fixture.options().findChild<QPushButton *>(), Qt::LeftButton);
    QCOMPARE(ReadFileBytes(InformationPath(folder)), saved);
}

void TestOptionsWindow::projectWithoutNotesKeepsPreviousNotes()
{
    OptionsFixture fixture;
    const QString first = fixture.newProject("Первый");
    // The notes mix a lone CR and a lone LF; the window shows both as line breaks.
    WriteFileBytes(InformationPath(first), EncodeCp1251("Заметки первого\rвторая строка\nтретья"));
    QVERIFY(fixture.openOptions());
    QCOMPARE(fixture.options().notes()->toPlainText(), QString("Заметки первого\nвторая строка\nтретья"));
    fixture.options().close();

    fixture.dialogs.yesNoAnswers.push_back(false);   // "Сохранить изменения проекта?"
    const QString second = fixture.newProject("Второй");
    // The second project has no notes file of its own.
    QVERIFY(!QFile::exists(InformationPath(second)));
    QVERIFY(fixture.openOptions());
    // The notes field keeps the first project's text.
    QCOMPARE(fixture.options().notes()->toPlainText(), QString("Заметки первого\nвторая строка\nтретья"));
    QTest::mouseClick(fixture.options().findChild<QPushButton *>(), Qt::LeftButton);
    // Saving writes the kept text into the second project with CRLF line ends.
    QCOMPARE(ReadFileBytes(InformationPath(second)), EncodeCp1251("Заметки первого\r\nвторая строка\r\nтретья"));
    QVERIFY(!fixture.dialogs.hasUnscripted());
}

void TestOptionsWindow::notesThatCannotBeWritten()
{
    OptionsFixture fixture;
    const QString folder = fixture.newProject("Без ресурсов");
    QVERIFY(fixture.openOptions());
    // Deleting the resources folder after the window opens makes the notes file impossible to
    // create.
    QVERIFY(QDir(ResourcesPath(folder)).removeRecursively());
    fixture.retype(0, "Автор");
    QTest::mouseClick(fixture.options().findChild<QPushButton *>(), Qt::LeftButton);

    const QStringList messages = fixture.dialogs.asked.filter("message:");
    QCOMPARE(messages.size(), 1);
    // Exactly one message is shown, and it starts with the cannot-create text for the notes path.
    // startsWith allows further text after it.
    QVERIFY2(messages[0].startsWith("message:" + messages::cannotCreateFile(InformationPath(folder), QString())),
             qPrintable(messages[0]));
    // The settings were written before the notes failed; the window stays open.
    QVERIFY(ReadFileBytes(ProjectSettingsPath(folder)).contains(EncodeCp1251("avtor=Автор\r\n")));
    QVERIFY(fixture.options().isVisible());
}

QTEST_MAIN(TestOptionsWindow)
#include "tst_options_window.moc"
