// The user manual as the build installs it beside the editor: every link between its pages and
// every picture it shows is there, its contents list every page, its search finds the words the
// user types, and the main window opens it with F1 and "Конструктор" / "Руководство".
#include "support/fakes.h"
#include "support/temp_install.h"
#include "ui/manual_window.h"
#include "ui/tmap_editor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

// Folder path fixed when the build compiles this test, from the VORNIK_BUILT_MANUAL_DIR macro;
// every case reads the installed manual from here.
const QString kManualFolder = QStringLiteral(VORNIK_BUILT_MANUAL_DIR);

QStringList Pages()
{
    // Returns bare file names, not paths, of the *.html files, sorted by name. The sort lets
    // contentsListEveryPage compare its own sorted list with this one directly. A missing or empty
    // folder gives an empty list.
    return QDir(kManualFolder).entryList({"*.html"}, QDir::Files, QDir::Name);
}

QString PageText(const QString &path)
{
    QFile file(path);
    // A page that cannot be read comes back as empty text, so it yields no links or pictures.
    // Whether a link target exists is checked separately with QFile::exists.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every value the page gives the attribute.
QStringList Values(const QString &html, const QString &attribute)
{
    QStringList values;
    // Only double-quoted values are captured. For example, `<a href="b.html#x">` with attribute
    // "href" captures "b.html#x".
    const QRegularExpression pattern(attribute + QStringLiteral("=\"([^\"]*)\""));
    for (auto match = pattern.globalMatch(html); match.hasNext();)
        values << match.next().captured(1);
    return values;
}

// The installation the build made: the manual's folder is in it.
QString BuiltInstallFolder()
{
    // Goes one level up from the manual folder and adds a trailing slash. For example,
    // ".../inst/manual" becomes ".../inst/". ManualWindow takes this install folder, not the
    // manual folder itself.
    return QDir(kManualFolder + QStringLiteral("/..")).absolutePath() + QLatin1Char('/');
}

} // namespace

// QtTest runs each private slot as one case. A slot ending in _data supplies the rows for the slot
// of the same name.
class TestManual : public QObject {
    Q_OBJECT

private slots:
    void linksResolve();
    void picturesExist();
    void contentsListEveryPage();
    void searchFindsTheWords_data();
    void searchFindsTheWords();
    void openedFromTheMainWindow();
};

void TestManual::linksResolve()
{
    // Requires at least two pages, so that a missing or empty folder cannot let the loop below
    // pass with nothing checked.
    QVERIFY(Pages().size() > 1);
    int links = 0;
    for (const QString &page : Pages()) {
        const QString html = PageText(QDir(kManualFolder).filePath(page));
        for (const QString &href : Values(html, "href")) {
            // External links are skipped; only links into the manual folder are counted and
            // checked.
            if (href.startsWith("http:") || href.startsWith("https:") || href.startsWith("mailto:"))
                continue;
            ++links;
            // "b.html#x" splits into file "b.html" and anchor "x". "#x" gives an empty file, so
            // the target is the current page. "b.html" gives an empty anchor, so only the file's
            // existence is checked.
            const QString file = href.section('#', 0, 0);
            const QString anchor = href.section('#', 1);
            const QString target = file.isEmpty() ? page : file;
            const QString path = QDir(kManualFolder).filePath(target);
            QVERIFY2(QFile::exists(path), qPrintable(page + " → " + href));
            if (!anchor.isEmpty()) {
                const QString targetHtml = PageText(path);
                // An anchor counts if any element of the target page declares it, either as name=
                // or as id=.
                QVERIFY2(Values(targetHtml, "name").contains(anchor) || Values(targetHtml, "id").contains(anchor),
                         qPrintable(page + " → " + href));
            }
        }
    }
    // There must be more local links than pages, on average more than one per page.
    QVERIFY(links > Pages().size());
}

void TestManual::picturesExist()
{
    int pictures = 0;
    for (const QString &page : Pages()) {
        const QString html = PageText(QDir(kManualFolder).filePath(page));
        for (const QString &source : Values(html, "src")) {
            ++pictures;
            // A relative src is resolved against the manual folder, so pictures in subfolders are
            // found.
            const QString path = QDir(kManualFolder).filePath(source);
            QVERIFY2(QFile::exists(path), qPrintable(page + " → " + source));
            // A file that exists but that QImage cannot decode fails here.
            QVERIFY2(!QImage(path).isNull(), qPrintable(page + " → " + source));
        }
    }
    QVERIFY(pictures > 0);
}

// The first page's list reaches every page of the folder, and a click shows the page.
void TestManual::contentsListEveryPage()
{
    // Built without a parent, straight over the build's installation.
    ManualWindow window(BuiltInstallFolder(), nullptr);
    QListWidget &contents = window.contents();
    QStringList listed;
    for (int row = 0; row < contents.count(); ++row)
        listed << contents.item(row)->data(Qt::UserRole).toString();
    listed.sort();
    // Equality with the sorted folder listing means each page appears exactly once: a page listed
    // twice or a name with no file breaks it.
    QCOMPARE(listed, Pages());
    for (int row = 0; row < contents.count(); ++row)
        QVERIFY2(!contents.item(row)->text().isEmpty(), qPrintable(listed[row]));

    // The window is shown before the click so the viewport has real geometry to click on.
    window.open();
    QListWidgetItem *last = contents.item(contents.count() - 1);
    // The click lands at the centre of the last item's rectangle, in viewport coordinates.
    QTest::mouseClick(contents.viewport(), Qt::LeftButton, {}, contents.visualItemRect(last).center());
    // The leading "/" makes the whole file name match, not just the tail of a longer name.
    QVERIFY(window.browser().source().toLocalFile().endsWith("/" + last->data(Qt::UserRole).toString()));
    QVERIFY(window.browser().toPlainText().contains(last->text()));
}

void TestManual::searchFindsTheWords_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("somePages");   // pages that must be among those found
    // somePages holds page titles, not file names. The second row repeats the first word in
    // capitals, so the search must ignore letter case.
    QTest::newRow("дверь") << "дверь" << QStringList({"Первая игра за десять минут", "Окна конструктора и что значат их поля"});
    QTest::newRow("any letter case") << "ДВЕРЬ" << QStringList({"Первая игра за десять минут"});
    QTest::newRow("a message") << "Unable to write to" << QStringList({"Сообщения об ошибках и что делать"});
    QTest::newRow("a key of the game") << "Esc" << QStringList({"Как играет игра: правила и клавиши"});
    // No pages are required here, and the search must find nothing, which leads to the placeholder
    // row below.
    QTest::newRow("nothing") << "абракадабра" << QStringList();
}

// The search lists the pages that hold the words; picking one shows it with the words selected.
void TestManual::searchFindsTheWords()
{
    QFETCH(QString, words);
    QFETCH(QStringList, somePages);
    ManualWindow window(BuiltInstallFolder(), nullptr);
    window.open();
    // search returns the titles of the found pages and also fills the results list.
    const QStringList found = window.search(words);
    for (const QString &page : somePages)
        QVERIFY2(found.contains(page), qPrintable(page));
    QListWidget &results = window.results();
    if (found.isEmpty()) {
        // With no match, the list holds one placeholder line instead of staying empty.
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.item(0)->text(), QString("ничего не найдено"));
        return;
    }
    QCOMPARE(results.count(), found.size());
    QTest::mouseClick(results.viewport(), Qt::LeftButton, {}, results.visualItemRect(results.item(0)).center());
    QVERIFY(window.browser().toPlainText().contains(found.first()));
    // The selection is compared in lower case, because the search ignores case while the page
    // holds the word as written.
    QCOMPARE(window.browser().textCursor().selectedText().toLower(), words.toLower());
}

void TestManual::openedFromTheMainWindow()
{
    TempInstall install;
    FakeDialogs dialogs;
    FakeProgress progress;
    FakeShell shell;
    // The dialogs fake records every question the main window asks, which the final checks read.
    TMap_Editor main(install.installFolder(), dialogs, progress, shell);
    QAction *manual = main.menuAction("Конструктор", "Руководство");
    QVERIFY(manual != nullptr);
    QCOMPARE(manual->shortcut(), QKeySequence(Qt::Key_F1));
    ManualWindow *window = nullptr;
    for (QWidget *shown : QApplication::topLevelWidgets())
        window = window != nullptr ? window : qobject_cast<ManualWindow *>(shown);
    QVERIFY(window != nullptr);
    QVERIFY(!window->isVisible());

    // F1 also where the main window is still disabled behind the start window.
    main.show();
    QWidget start;
    start.show();
    QVERIFY(QTest::qWaitForWindowActive(&start));
    // F1 goes to the other active window, so the shortcut must work even when the main window is
    // not the active window.
    QTest::keyClick(&start, Qt::Key_F1);
    QVERIFY(window->isVisible());
    QVERIFY(window->isEnabled());
    window->close();

    main.setEnabled(true);
    main.activateWindow();
    // The main window must be active before F1 is sent to it.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_F1);
    QVERIFY(window->isVisible());

    window->close();
    // "Справка" is a separate item. It only shows one message and does not open the manual.
    main.menuAction("Конструктор", "Справка")->trigger();
    QCOMPARE(dialogs.asked, QStringList({"message:Пока в разработке.... Трясите разрабортчиков справки... :)"}));
    manual->trigger();
    QVERIFY(window->isVisible());
    QVERIFY(!dialogs.hasUnscripted());
}

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
