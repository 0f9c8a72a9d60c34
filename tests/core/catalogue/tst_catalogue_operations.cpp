/*
 * Tests AddObject, DeleteObject, ClickObjectTreeLine and OpenProperties on a TestEditor with a
 * bare project, whose object tree starts with 13 lines. Dialogs are scripted: answers are queued
 * in dialogs.inputAnswers and dialogs.yesNoAnswers, and each question is recorded in dialogs.asked
 * as "input:title|prompt|default" or "yesno:text". Checks cover the tree's lines and selection,
 * the files copied into object folders against the install's templates, map files and their
 * backups, and the canvas's armed or held state.
 */
#include "core/catalogue/catalogue_operations.h"
#include "core/catalogue/kinds.h"
#include "core/map/canvas_controller.h"
#include "core/map/map_backups.h"
#include "core/map/map_document.h"
#include "core/map/map_history.h"
#include "core/text/cp1251.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"
#include "support/error_of.h"
#include "support/test_editor.h"

#include <QDir>
#include <QtTest>

using namespace vornik;
using vornik::test::ErrorOf;

namespace {

// "file in the object folder=template it must equal", for every file a new object receives.
QStringList commonFiles(const QString &kind)
{
    // Each entry is "target=source", split at its first '='.
    return {"Иконка.bmp=" + kind + ".bmp", "Маска.bmp=Маска_" + kind + ".bmp", "Блокнот.txt=Блокнот.txt",
            "Настройка.ini=Настройка_" + kind + ".ini"};
}

QStringList playerFiles()
{
    QStringList files = commonFiles("Игрок");
    files << "Иконка броня.bmp=Иконка_Броня.bmp"
          << "Иконка здоровье.bmp=Иконка_Здоровье.bmp"
          << "Иконка доступ.bmp=Иконка_Карта доступа.bmp"
          << "Иконка патроны.bmp=Иконка_Патроны.bmp"
          << "Иконка прицел.bmp=Иконка_Прицел.bmp"
          << "Урон.png=Урон.png";
    // Nine weapons with two pictures each give 18 files, Оружие_1_1.png to Оружие_9_2.png, each
    // named the same in the folder as in the templates.
    for (int weapon = 1; weapon <= 9; ++weapon) {
        for (int picture = 1; picture <= 2; ++picture) {
            const QString name = QStringLiteral("Оружие_%1_%2.png").arg(weapon).arg(picture);
            files << name + "=" + name;
        }
    }
    return files;
}

} // namespace

class TestCatalogueOperations : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so each test starts from a new editor and a
    // new bare project.
    void init();

    void addsUnderCategory_data();
    void addsUnderCategory();
    void addsAtEndOfSelectedObjectsCategory();
    void defaultNameAndEmptyAnswer();
    void refusesNames_data();
    void refusesNames();
    void nameLengthAtTheFileSystemsLimit_data();
    void nameLengthAtTheFileSystemsLimit();
    void refusesLineOfNoCategory();
    void addNeedsOpenProject();

    void deleteKeepsFolderAndReaddRefillsIt();
    void deleteAsksAndClicksNextLine();
    void deleteIgnoresCategories();
    void deleteOffersToRemoveCopies_data();
    void deleteOffersToRemoveCopies();

    void clickArmsOrReleases();
    void openProperties_data();
    void openProperties();
    void openPropertiesOfCategory();

private:
    // The object folder is named by the object's name alone, without its kind.
    QString objectFile(const QString &name, const QString &file) const
    {
        return JoinPath(ObjectFolderPath(m_editor->project.projectFolder, name), file);
    }
    // findText gives the line's item index, or 0 when no line has that text.
    int category(const QString &text) const { return m_editor->objectTree.findText(text); }
    // Selects the category line, queues the name answer and runs AddObject; the answer must be
    // queued before the call that asks for it.
    void addUnder(const QString &categoryText, const QString &answer);

    std::unique_ptr<test::TestEditor> m_editor;
};

void TestCatalogueOperations::init()
{
    m_editor = std::make_unique<test::TestEditor>();
    QVERIFY(m_editor->install.isValid());
    m_editor->openBareProject();
}

void TestCatalogueOperations::deleteOffersToRemoveCopies_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("removed") << true;
    QTest::newRow("kept") << false;
}

// Кирпич lies twice on the canvas of Карта1 (not saved) and three times in the file of Карта2 (once
// parked); Карта3 holds none of it. Only with Yes do the copies go, and only Карта2's file changes.
void TestCatalogueOperations::deleteOffersToRemoveCopies()
{
    QFETCH(bool, remove);
    // Fetched once per data row; the data rows give the answer to the second question, once yes
    // and once no.
    test::TestEditor &editor = *m_editor;
    addUnder("Стены", "Кирпич");
    addUnder("Двери", "Дверь");
    for (const QString map : {"Карта1", "Карта2", "Карта3"})
        editor.mapList.addSibling(0, map);
    const QString folder = editor.project.projectFolder;
    const QByteArray other = "2000\r\n2000\r\n4\r\n" + EncodeCp1251("[Стена]Кирпич 0 0\r\n[Дверь]Дверь 32 0\r\n"
                                                                  "[Стена]Кирпич 64 0\r\n[Стена]Кирпич -32 -32\r\n"
                                                                  "[Дверь]Дверь 96 0\r\n");
    const QByteArray otherWithout = "2000\r\n2000\r\n1\r\n" + EncodeCp1251("[Дверь]Дверь 32 0\r\n[Дверь]Дверь 96 0\r\n");
    const QByteArray without = "2000\r\n2000\r\n0\r\n" + EncodeCp1251("[Дверь]Дверь 96 0\r\n");
    // The map file bytes are written in Windows-1251 with CRLF line ends; Карта2 holds three
    // bricks and two doors.
    WriteFileBytes(MapFilePath(folder, "Карта2"), other);
    WriteFileBytes(MapFilePath(folder, "Карта3"), without);
    // Карта1 exists only on the canvas and is never written, so no file of it may appear.
    editor.project.currentMap = "Карта1";
    editor.map.add(QPoint(0, 0), "[Стена]Кирпич", nullptr);
    editor.map.add(QPoint(32, 0), "[Дверь]Дверь", nullptr);
    editor.map.add(QPoint(64, 0), "[Стена]Кирпич", nullptr);
    editor.objectTree.setSelected(editor.objectTree.findText("[Стена]Кирпич"));
    editor.dialogs.asked.clear();
    // The first answer confirms the deletion; the second answers the question about copies left on
    // maps.
    editor.dialogs.yesNoAnswers = {true, remove};

    DeleteObject(editor.context);

    // Карта3 holds no brick, so it is left out of the count list, while Карта1's canvas count of 2
    // and Карта2's file count of 3 are both named.
    QCOMPARE(editor.dialogs.asked,
             QStringList({"yesno:Удалить объект: [Стена]Кирпич ?",
                          "yesno:На картах остаются копии объекта [Стена]Кирпич, которого больше нет: «Карта1» — 2, "
                          "«Карта2» — 3.\nУбрать их с карт?"}));
    const auto onCanvas = [&editor] {
        QStringList tags;
        for (const PlacedObject &entry : editor.map.entries())
            tags << entry.tag;
        return tags;
    };
    const QStringList kept = {"[Стена]Кирпич", "[Дверь]Дверь", "[Стена]Кирпич"};
    // With removal only the door stays on the canvas; without it, the canvas is untouched.
    QCOMPARE(onCanvas(), remove ? QStringList("[Дверь]Дверь") : kept);
    // The canvas's copies went in one step of its history.
    if (remove) {
        // A single undo brings both bricks back, so they went in one history step.
        editor.map.history().stack().undo();
        QCOMPARE(onCanvas(), kept);
    }
    QCOMPARE(ReadFileBytes(MapFilePath(folder, "Карта2")), remove ? otherWithout : other);
    // A backup of Карта2 appears only when its file is rewritten.
    QCOMPARE(MapBackups(folder, "Карта2").size(), remove ? 1 : 0);
    QCOMPARE(ReadFileBytes(MapFilePath(folder, "Карта3")), without);
    QVERIFY(MapBackups(folder, "Карта3").isEmpty());
    QVERIFY(!QFile::exists(MapFilePath(folder, "Карта1")));
    // Checks that hasUnscripted is false after the two scripted answers.
    QVERIFY(!editor.dialogs.hasUnscripted());
}

void TestCatalogueOperations::addUnder(const QString &categoryText, const QString &answer)
{
    m_editor->objectTree.setSelected(category(categoryText));
    m_editor->dialogs.inputAnswers.push_back(answer);
    AddObject(m_editor->context);
}

void TestCatalogueOperations::addsUnderCategory_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("files");

    // Most kinds get one texture beside the common files.
    const auto withTexture = [](const QString &kind, const QString &texture) {
        return commonFiles(kind) << "Текстура.png=" + texture;
    };
    QTest::newRow("player") << "Игроки" << "[Игрок]Новый" << playerFiles();
    QTest::newRow("health") << "Аптечки" << "[Аптечка]Новый" << withTexture("Аптечка", "Текстура_аптечка.png");
    QTest::newRow("access card") << "Карты доступа" << "[Доступ]Новый"
                                 << withTexture("Доступ", "Текстура_карта_доступа.png");
    QTest::newRow("weapon") << "Оружие" << "[Оружие]Новый" << withTexture("Оружие", "Текстура_оружие.png");
    QTest::newRow("ammo") << "Патроны" << "[Патрон]Новый" << withTexture("Патрон", "Текстура_патроны.png");
    QTest::newRow("armour") << "Броня" << "[Броня]Новый" << withTexture("Броня", "Текстура_броня.png");
    // Enemies get two GIF textures instead of one PNG.
    QTest::newRow("enemy") << "Враги" << "[Враг]Новый"
                           << (commonFiles("Враг") << "Текстура1.gif=Текстура_враг_1.gif"
                                                   << "Текстура2.gif=Текстура_враг_2.gif");
    QTest::newRow("wall") << "Стены" << "[Стена]Новый" << withTexture("Стена", "Текстура_стена.png");
    QTest::newRow("door") << "Двери" << "[Дверь]Новый" << withTexture("Дверь", "Текстура_дверь.png");
    // Light, zone, video and audio get only the common files.
    QTest::newRow("light") << "Освещение" << "[Свет]Новый" << commonFiles("Свет");
    QTest::newRow("zone") << "Зоны" << "[Зона]Новый" << commonFiles("Зона");
    QTest::newRow("video") << "Видео" << "[Видео]Новый" << commonFiles("Видео");
    QTest::newRow("audio") << "Аудио" << "[Аудио]Новый" << commonFiles("Аудио");
}

void TestCatalogueOperations::addsUnderCategory()
{
    QFETCH(QString, category);
    QFETCH(QString, tag);
    QFETCH(QStringList, files);

    // A file left in the folder from earlier is replaced by the template.
    QVERIFY(QDir().mkpath(ObjectFolderPath(m_editor->project.projectFolder, "Новый")));
    // The old icon must be overwritten, not left beside the new files.
    WriteFileBytes(objectFile("Новый", "Иконка.bmp"), "old icon");

    // The index is taken before the add, because the new object line is expected right under the
    // category, at categoryItem + 1.
    const int categoryItem = this->category(category);
    addUnder(category, "Новый");

    // With the bare tree's 13 lines, the name offered by default is Объект13.
    QCOMPARE(m_editor->dialogs.asked, QStringList({"input:Добавление объекта|Введите имя:|Объект13"}));
    QCOMPARE(m_editor->objectTree.count(), 14);
    QCOMPARE(m_editor->objectTree.text(categoryItem + 1), tag);
    QCOMPARE(m_editor->objectTree.depth(categoryItem + 1), 1);
    // The selection stays on the category line, not on the new object.
    QCOMPARE(m_editor->objectTree.selected(), categoryItem);

    QStringList expectedNames;
    for (const QString &file : files) {
        const QString target = file.section('=', 0, 0);
        const QString source = file.section('=', 1);
        expectedNames << target;
        // Each file is compared byte for byte with its template in the install's system folder.
        QCOMPARE(ReadFileBytes(objectFile("Новый", target)), ReadFileBytes(m_editor->install.systemFile(source)));
    }
    expectedNames.sort();
    QStringList present = QDir(ObjectFolderPath(m_editor->project.projectFolder, "Новый")).entryList(QDir::Files);
    present.sort();
    // The sorted lists must match exactly, so no file beyond the templates is left.
    QCOMPARE(present, expectedNames);
}

void TestCatalogueOperations::addsAtEndOfSelectedObjectsCategory()
{
    addUnder("Стены", "Кирпич");
    addUnder("Стены", "Красная стена");
    addUnder("Двери", "Ворота");
    const int first = m_editor->objectTree.findText("[Стена]Кирпич");
    // With an object line selected, the new object joins that object's category.
    m_editor->objectTree.setSelected(first);
    m_editor->dialogs.inputAnswers.push_back("Камень");
    AddObject(m_editor->context);

    const QStringList lines = m_editor->objectTree.lines();
    const qsizetype walls = lines.indexOf("Стены");
    QCOMPARE(lines.mid(walls, 5),
             QStringList({"Стены", "\t[Стена]Кирпич", "\t[Стена]Краснаястена", "\t[Стена]Камень", "Двери"}));
    QCOMPARE(lines.at(walls + 5), QString("\t[Дверь]Ворота"));
    QCOMPARE(m_editor->objectTree.selected(), first);
    QVERIFY(QFile::exists(objectFile("Краснаястена", "Текстура.png")));
    QVERIFY(QFile::exists(objectFile("Камень", "Текстура.png")));
}

void TestCatalogueOperations::defaultNameAndEmptyAnswer()
{
    // Cancel answers with the default text, which is then the name.
    addUnder("Зоны", "Объект13");
    QVERIFY(m_editor->objectTree.findText("[Зона]Объект13") > 0);
    // The empty answer adds nothing. The tree stays at 14 lines and the only folder is Объект13,
    // while the default offered becomes Объект14.
    addUnder("Зоны", "");
    QCOMPARE(m_editor->dialogs.asked.last(), QString("input:Добавление объекта|Введите имя:|Объект14"));
    QCOMPARE(m_editor->objectTree.count(), 14);
    QCOMPARE(QDir(ObjectsFolderPath(m_editor->project.projectFolder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({"Объект13"}));
}

void TestCatalogueOperations::refusesNames_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");

    QTest::newRow("same name and kind") << "Кирпич" << "Объект не добавлен: имя «Кирпич» уже занято объектом [Стена]Кирпич.";
    // Names clash ignoring case, after spaces are removed; the message shows the cleaned name.
    QTest::newRow("other case, after cleaning")
        << " кир пич" << "Объект не добавлен: имя «кирпич» уже занято объектом [Стена]Кирпич.";
    // Spaces, tabs, "\" and "/" are all removed, which leaves nothing.
    QTest::newRow("only removed characters")
        << " \\ / \t" << "Объект не добавлен: имя пустое (пробелы, «\\» и «/» из имени убираются).";
    QTest::newRow("dot") << "." << "Объект не добавлен: имя «.» нельзя дать файлу или папке.";
    QTest::newRow("dot dot") << " .. " << "Объект не добавлен: имя «..» нельзя дать файлу или папке.";
    // A character with no Windows-1251 code is refused, and its code point is named.
    QTest::newRow("outside Windows-1251")
        << "Знак✓" << "Объект не добавлен: имя «Знак✓» нельзя сохранить. "
                      "Символ «✓» (U+2713) нельзя записать в кодировке Windows-1251.";
}

void TestCatalogueOperations::refusesNames()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);

    addUnder("Стены", "Кирпич");
    // The notes show that a refused add does not copy templates over an existing object folder.
    WriteFileBytes(objectFile("Кирпич", "Блокнот.txt"), "my notes");
    const QStringList before = m_editor->objectTree.lines();

    // Under another kind, so that only the name can clash.
    m_editor->objectTree.setSelected(category("Двери"));
    m_editor->dialogs.inputAnswers.push_back(answer);
    QCOMPARE(ErrorOf([&] { AddObject(m_editor->context); }), message);

    // A refusal changes neither the tree, nor the notes, nor the set of object folders.
    QCOMPARE(m_editor->objectTree.lines(), before);
    QCOMPARE(ReadFileBytes(objectFile("Кирпич", "Блокнот.txt")), QByteArray("my notes"));
    QCOMPARE(QDir(ObjectsFolderPath(m_editor->project.projectFolder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({"Кирпич"}));
}

void TestCatalogueOperations::nameLengthAtTheFileSystemsLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    // The name is the object folder's name: at most 255 bytes in UTF-8, two for a Cyrillic letter.
    const QString cyrillic = QString(127, QChar(0x0416));
    const QString latin = QString(255, QLatin1Char('m'));
    QTest::newRow("127 Cyrillic letters") << cyrillic << true;
    QTest::newRow("128 Cyrillic letters") << cyrillic + QChar(0x0416) << false;
    QTest::newRow("255 Latin letters") << latin << true;
    QTest::newRow("256 Latin letters") << latin + QLatin1Char('m') << false;
}

void TestCatalogueOperations::nameLengthAtTheFileSystemsLimit()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);

    const QStringList before = m_editor->objectTree.lines();
    m_editor->objectTree.setSelected(category("Стены"));
    m_editor->dialogs.inputAnswers.push_back(name);
    const QString error = ErrorOf([&] { AddObject(m_editor->context); });
    // Checks that hasUnscripted is false whether the name was accepted or refused.
    QVERIFY(!m_editor->dialogs.hasUnscripted());
    const QString objectsFolder = ObjectsFolderPath(m_editor->project.projectFolder);
    if (accepted) {
        QCOMPARE(error, QString());
        QCOMPARE(m_editor->objectTree.lines().size(), before.size() + 1);
        QVERIFY(QFile::exists(objectFile(name, "Иконка.bmp")));
    } else {
        QVERIFY2(error.startsWith("Объект не добавлен: имя слишком длинное"), qPrintable(error));
        QCOMPARE(m_editor->objectTree.lines(), before);
        // A refused name leaves no object folder at all, not even an empty one.
        QVERIFY(QDir(objectsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }
}

void TestCatalogueOperations::refusesLineOfNoCategory()
{
    TreeList &tree = m_editor->objectTree;
    // The top-level line "Разное" belongs to no category. AddObject refuses before asking
    // anything, and the count of 14 is the 13 bare lines plus "Разное".
    tree.setSelected(tree.addSibling(0, "Разное"));
    QCOMPARE(ErrorOf([&] { AddObject(m_editor->context); }),
             QString("Объект не добавлен: строка «Разное» не относится ни к одной категории объектов."));
    QCOMPARE(tree.count(), 14);
    QVERIFY(m_editor->dialogs.asked.isEmpty());
}

void TestCatalogueOperations::addNeedsOpenProject()
{
    // With no project folder, AddObject returns quietly: no question is asked, no error is raised
    // and no line is added.
    m_editor->project.projectFolder.clear();
    addUnder("Стены", "Кирпич");
    QVERIFY(m_editor->dialogs.asked.isEmpty());
    QCOMPARE(m_editor->objectTree.count(), 13);
}

void TestCatalogueOperations::deleteKeepsFolderAndReaddRefillsIt()
{
    addUnder("Стены", "Кирпич");
    WriteFileBytes(objectFile("Кирпич", "Блокнот.txt"), "my notes");
    m_editor->objectTree.setSelected(m_editor->objectTree.findText("[Стена]Кирпич"));
    m_editor->dialogs.yesNoAnswers.push_back(true);
    // Deleting removes the tree line but keeps the folder, so the notes survive.
    DeleteObject(m_editor->context);

    QCOMPARE(m_editor->dialogs.asked.last(), QString("yesno:Удалить объект: [Стена]Кирпич ?"));
    QCOMPARE(m_editor->objectTree.findText("[Стена]Кирпич"), 0);
    QCOMPARE(ReadFileBytes(objectFile("Кирпич", "Блокнот.txt")), QByteArray("my notes"));

    addUnder("Стены", "Кирпич");
    // Adding the same name again copies the templates over the kept folder, replacing the notes.
    QCOMPARE(ReadFileBytes(objectFile("Кирпич", "Блокнот.txt")),
             ReadFileBytes(m_editor->install.systemFile("Блокнот.txt")));
}

void TestCatalogueOperations::deleteAsksAndClicksNextLine()
{
    addUnder("Стены", "А");
    addUnder("Стены", "Б");
    TreeList &tree = m_editor->objectTree;
    CanvasController &canvas = m_editor->canvas;

    tree.setSelected(tree.findText("[Стена]А"));
    m_editor->dialogs.yesNoAnswers.push_back(false);
    DeleteObject(m_editor->context);
    // Answering no keeps all 15 lines, the 13 bare lines plus А and Б.
    QCOMPARE(tree.count(), 15);

    // The line that moves up into the selected row is an object line: placement is armed.
    canvas.setArmed(false);
    m_editor->dialogs.yesNoAnswers.push_back(true);
    DeleteObject(m_editor->context);
    // After А is deleted, the same row index now holds Б.
    QCOMPARE(tree.text(tree.selected()), QString("[Стена]Б"));
    QVERIFY(canvas.armed());

    // Now a category moves up; the click on it arms nothing.
    canvas.setArmed(false);
    m_editor->dialogs.yesNoAnswers.push_back(true);
    DeleteObject(m_editor->context);
    // After Б is deleted, the category Двери moves up into the selected row.
    QCOMPARE(tree.text(tree.selected()), QString("Двери"));
    QVERIFY(!canvas.armed());
    // The tree is back to the bare 13 lines.
    QCOMPARE(tree.count(), 13);
}

void TestCatalogueOperations::deleteIgnoresCategories()
{
    m_editor->objectTree.setSelected(category("Стены"));
    // With a category line selected, DeleteObject asks nothing and removes nothing.
    DeleteObject(m_editor->context);
    QVERIFY(m_editor->dialogs.asked.isEmpty());
    QCOMPARE(m_editor->objectTree.count(), 13);
}

void TestCatalogueOperations::clickArmsOrReleases()
{
    // The addObject helper returns the new object's line index.
    const int wall = m_editor->addObject("Стена", "Кирпич");
    TreeList &tree = m_editor->objectTree;
    CanvasController &canvas = m_editor->canvas;

    tree.setSelected(wall);
    ClickObjectTreeLine(m_editor->context);
    QVERIFY(canvas.armed());
    // The press at (95, 40) places the object at (64, 32), at the multiples of 32 below the point.
    // The placed entry, map entry 0, is then the held object.
    canvas.pressOnCanvas(m_editor->context, Qt::LeftButton, CanvasPointer{QPoint(95, 40)});
    QCOMPARE(canvas.heldObject(), 0);
    QCOMPARE(m_editor->map.entry(0).position, QPoint(64, 32));

    tree.setSelected(category("Стены"));
    // Clicking a category line drops the held object and disarms the canvas.
    ClickObjectTreeLine(m_editor->context);
    QCOMPARE(canvas.heldObject(), CanvasController::kNoObject);
    QVERIFY(!canvas.armed());
}

void TestCatalogueOperations::openProperties_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("title");

    // Each kind maps to its properties editor class and to a title naming the object.
    QTest::newRow("wall") << "Стена" << "TP_Wall" << "Настройка стены: Кирпич";
    QTest::newRow("access card") << "Доступ" << "TP_Karta" << "Настройка карты доступа: Кирпич";
    QTest::newRow("player") << "Игрок" << "TP_Player" << "Настройка игрока: Кирпич";
}

void TestCatalogueOperations::openProperties()
{
    QFETCH(QString, kind);
    QFETCH(QString, editor);
    QFETCH(QString, title);

    const int line = m_editor->addObject(kind, "Кирпич");
    m_editor->objectTree.setSelected(line);
    // Other values are set first so the test can see which current values OpenProperties changes.
    m_editor->project.currentObjectName = "Другой";
    m_editor->project.currentObjectKind = "Враг";
    ClickObjectTreeLine(m_editor->context);
    m_editor->canvas.pressOnCanvas(m_editor->context, Qt::LeftButton, CanvasPointer{QPoint(10, 10)});
    // The kind is set again after the press, so the check below shows that OpenProperties leaves
    // the current kind alone.
    m_editor->project.currentObjectKind = "Враг";
    // This is a precondition: an object must be held before OpenProperties runs.
    QVERIFY(m_editor->canvas.heldObject() != CanvasController::kNoObject);

    const PropertiesRequest request = OpenProperties(m_editor->context);
    QVERIFY(request.kind);
    QCOMPARE(request.kind->editorClass, editor);
    QCOMPARE(request.title, title);
    QCOMPARE(m_editor->project.currentObjectName, QString("Кирпич"));
    QCOMPARE(m_editor->project.currentObjectKind, QString("Враг"));
    // OpenProperties sets the current object name to the selected object and drops the held
    // object.
    QCOMPARE(m_editor->canvas.heldObject(), CanvasController::kNoObject);
}

void TestCatalogueOperations::openPropertiesOfCategory()
{
    m_editor->project.currentObjectName = "Другой";
    m_editor->objectTree.setSelected(category("Стены"));
    const PropertiesRequest request = OpenProperties(m_editor->context);
    // A category line gives no kind and an empty title, and the current object name stays as it
    // was.
    QVERIFY(!request.kind);
    QVERIFY(request.title.isEmpty());
    QCOMPARE(m_editor->project.currentObjectName, QString("Другой"));
}

// QTEST_MAIN runs every private slot in turn. The class is declared in this .cpp file, so its moc
// output is included here.
QTEST_MAIN(TestCatalogueOperations)
#include "tst_catalogue_operations.moc"
