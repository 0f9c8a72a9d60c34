/*
 * Checks that the engine's UTF-8 rules in `formats` and the editor's QString wrappers give the
 * same answers. The cases cover whole numbers, file and map name faults, resource paths, sound
 * file lookup and deletion, formed names, menu layout and text colours. Each test converts its
 * text with `Utf8OfText`, calls the `formats` rule and converts the answer back with `TextOfUtf8`.
 * It then compares that answer both with the expected value and with what the matching wrapper
 * returns for the same QString. The rows need no state beyond their own temporary files.
 */
#include "core/error/vornik_error.h"
#include "core/map/map_list.h"
#include "core/media/sound_files.h"
#include "core/objects/text_colours.h"
#include "core/objects/whole_number.h"
#include "core/project/file_name_rule.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/screens/menu_layout.h"
#include "core/text/formats_bridge.h"
#include "engine/core/formats/file_name_rule.h"
#include "engine/core/formats/format_error.h"
#include "engine/core/formats/map_list.h"
#include "engine/core/formats/names.h"
#include "engine/core/formats/paths.h"
#include "engine/core/formats/sound_files.h"
#include "engine/core/formats/text_colours.h"
#include "engine/core/formats/whole_number.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace vornik;

namespace {

// The rule's answer to UTF-8 text, as the editor's text.
template <typename Rule>
QString byRules(Rule rule, const QString &text)
{
    // The round trip QString → UTF-8 → rule → UTF-8 → QString means the rule must take and return
    // UTF-8 strings. It also means any text lost in either conversion would show up as a mismatch
    // against the wrapper.
    return TextOfUtf8(rule(Utf8OfText(text)));
}

// A path rule's answer, or "refused: " and the reason when it throws.
template <typename Call>
QString pathOrRefusal(Call call)
{
    // Either exception type becomes the same "refused: " text. A refusal from the `formats` rule
    // and one from the wrapper then compare equal exactly when their messages match. Any other
    // exception escapes and fails the test.
    try {
        return call();
    } catch (const VornikError &error) {
        return QStringLiteral("refused: ") + error.message();
    } catch (const formats::FormatError &error) {
        return QStringLiteral("refused: ") + QString::fromUtf8(error.what());
    }
}

} // namespace

class TestRulesNames : public QObject {
    Q_OBJECT

private slots:
    void wholeNumbers_data();
    void wholeNumbers();
    void fileNameFaults_data();
    void fileNameFaults();
    void mapNameFaults_data();
    void mapNameFaults();
    void paths_data();
    void paths();
    void soundExtensions_data();
    void soundExtensions();
    void formedNames();
    void screenLayoutAndColours();
};

void TestRulesNames::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    // A `std::optional<int>` column lets one row say "no number" with an empty optional, so
    // accepted and refused texts share one comparison.
    QTest::addColumn<std::optional<int>>("number");

    QTest::newRow("plain") << "42" << std::optional<int>(42);
    QTest::newRow("leading zeros") << "007" << std::optional<int>(7);
    QTest::newRow("signs") << "-15" << std::optional<int>(-15);
    QTest::newRow("plus") << "+15" << std::optional<int>(15);
    // Surrounding white space is trimmed, including CR, LF and TAB; white space inside the number
    // is refused, as in the "space inside" row.
    QTest::newRow("spaces around") << " \t12\r\n" << std::optional<int>(12);
    // Trimming covers Unicode white space too (no-break space, ideographic space, paragraph
    // separator), but not the zero-width space in the "zero-width space" row below.
    QTest::newRow("no-break and wide spaces around") << "\u00A0\u300012\u2029" << std::optional<int>(12);
    QTest::newRow("largest") << "2147483647" << std::optional<int>(2147483647);
    QTest::newRow("smallest") << "-2147483648" << std::optional<int>(std::numeric_limits<int>::min());
    QTest::newRow("past the largest") << "2147483648" << std::optional<int>();
    QTest::newRow("past the smallest") << "-2147483649" << std::optional<int>();
    QTest::newRow("twenty digits") << "99999999999999999999" << std::optional<int>();
    QTest::newRow("space inside") << "1 2" << std::optional<int>();
    QTest::newRow("sign alone") << "-" << std::optional<int>();
    QTest::newRow("two signs") << "+-1" << std::optional<int>();
    // Unlike the canvas grid fields, which take "$10" as 16, this rule accepts only decimal
    // digits.
    QTest::newRow("hexadecimal is no whole number here") << "0x10" << std::optional<int>();
    QTest::newRow("dollar hexadecimal neither") << "$10" << std::optional<int>();
    QTest::newRow("fraction") << "1.5" << std::optional<int>();
    // Only ASCII digits count; other scripts' digits make the text no number.
    QTest::newRow("Arabic-Indic digits") << "\u0661\u0662" << std::optional<int>();
    QTest::newRow("zero-width space is no white space") << "\u200B1" << std::optional<int>();
    QTest::newRow("empty") << "" << std::optional<int>();
    QTest::newRow("only spaces") << "   " << std::optional<int>();
}

void TestRulesNames::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, number);
    // Both readers are held to the same expectation, not merely to each other.
    QCOMPARE(formats::WholeNumber(Utf8OfText(text)), number);
    QCOMPARE(WholeNumber(text), number);
}

void TestRulesNames::fileNameFaults_data()
{
    QTest::addColumn<QString>("name");
    // The expected fault is only matched as a prefix, so rows whose message holds text that is
    // hard to write out, like NUL or a lone surrogate, can still be checked.
    QTest::addColumn<QString>("fault");   // its start; empty for a name that is taken

    // Each 'ж' is 2 UTF-8 bytes, so 127 of them make 254 bytes. Adding "a" gives 255 bytes, which
    // is accepted; adding "жa" gives 254 + 2 + 1 = 257 bytes, which is refused, and the message
    // quotes 257.
    const QString longest(127, QChar(u'ж'));   // 254 bytes in UTF-8
    QTest::newRow("plain") << "Кирпич" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("slash") << "a/b" << "в имени «a/b» есть «/» или «\\».";
    QTest::newRow("backslash") << "a\\b" << "в имени «a\\b» есть «/» или «\\».";
    QTest::newRow("dot") << "." << "имя «.» нельзя дать файлу или папке.";
    QTest::newRow("dot dot") << ".." << "имя «..» нельзя дать файлу или папке.";
    QTest::newRow("three dots are a name") << "..." << "";
    QTest::newRow("NUL") << QString(QChar(0)) + "x" << "в имени";
    QTest::newRow("C1 control") << "a\u0085b" << "в имени «a\u0085b» есть управляющий символ.";
    QTest::newRow("DEL") << "a\u007Fb" << "в имени «a\u007Fb» есть управляющий символ.";
    QTest::newRow("outside Windows-1251") << "名" << "имя «名» нельзя сохранить. Символ «名» (U+540D)";
    // A lone high surrogate cannot become valid UTF-8, so only the message's opening words are
    // pinned.
    QTest::newRow("half a surrogate pair") << QString(QChar(0xD800)) << "имя «";
    QTest::newRow("longest in bytes") << longest + "a" << "";
    QTest::newRow("one byte too long") << longest + "жa" << "имя слишком длинное: «" + longest + "жa» заняло бы на диске 257 байт";
}

void TestRulesNames::fileNameFaults()
{
    QFETCH(QString, name);
    QFETCH(QString, fault);
    const QString byFormats = byRules([](const std::string &text) { return formats::FileNameFault(text); }, name);
    const QString byWrapper = FileNameFault(name);
    // `QVERIFY2` prints the actual fault when the check fails, which shows the whole message the
    // row only pins by its start.
    QVERIFY2(fault.isEmpty() ? byFormats.isEmpty() : byFormats.startsWith(fault), qPrintable(byFormats));
    // The wrapper must match the `formats` text exactly, not just by prefix.
    QCOMPARE(byWrapper, byFormats);
    // `StrayingNameFault` has no expected value here: only the wrapper and the `formats` rule are
    // compared for each name.
    QCOMPARE(StrayingNameFault(name), byRules(formats::StrayingNameFault, name));
}

void TestRulesNames::mapNameFaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");

    // "_потолок.png" is the longest of the map's files: 19 bytes after the name.
    QTest::newRow("plain") << "Карта1" << true;
    // 236 bytes of name plus the 19-byte "_потолок.png" suffix make 255 bytes, which is taken. One
    // more 'a' makes 256 bytes, which is refused in the next row.
    QTest::newRow("longest") << QString(236, u'a') << true;
    QTest::newRow("ceiling texture too long") << QString(237, u'a') << false;
    QTest::newRow("separator") << "../Карта" << false;
    QTest::newRow("outside Windows-1251") << "地图" << false;
}

void TestRulesNames::mapNameFaults()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    const QString fault = byRules(formats::MapNameFault, name);
    QCOMPARE(fault.isEmpty(), taken);
    QCOMPARE(MapNameFault(name), fault);
}

void TestRulesNames::paths_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mapFile");
    QTest::addColumn<QString>("objectFolder");

    QTest::newRow("plain") << "/Игры/Тест" << "Кирпич" << "/Игры/Тест/Ресурсы/Карты/Кирпич.map_.txt"
                           << "/Игры/Тест/Ресурсы/Объекты/Кирпич";
    // Trailing separators on the folder collapse, so the joined path has a single '/' before
    // "Ресурсы".
    QTest::newRow("folder with separators at its end") << "/Игры/Тест//" << "Кирпич"
                                                       << "/Игры/Тест/Ресурсы/Карты/Кирпич.map_.txt"
                                                       << "/Игры/Тест/Ресурсы/Объекты/Кирпич";
    QTest::newRow("parent folder") << "/Игры" << ".." << "refused: Имя не годится для файла: имя «..» нельзя дать файлу или папке."
                                   << "refused: Имя не годится для файла: имя «..» нельзя дать файлу или папке.";
    // A name outside Windows-1251 gets a map file path, but the object folder path refuses it.
    // Both readers must agree on this difference.
    QTest::newRow("outside Windows-1251 names a map but no object") << "/Игры" << "名"
                                   << "/Игры/Ресурсы/Карты/名.map_.txt"
                                   << "refused: Имя не годится для файла: имя «名» нельзя сохранить. Символ «名» (U+540D) "
                                      "нельзя записать в кодировке Windows-1251.";
}

void TestRulesNames::paths()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, mapFile);
    QFETCH(QString, objectFolder);
    const std::string f = Utf8OfText(folder);
    const std::string n = Utf8OfText(name);
    // Each path is checked through both the `formats` rule and the wrapper against the same
    // expected text, refusal included.
    QCOMPARE(pathOrRefusal([&] { return TextOfUtf8(formats::MapFilePath(f, n)); }), mapFile);
    QCOMPARE(pathOrRefusal([&] { return MapFilePath(folder, name); }), mapFile);
    QCOMPARE(pathOrRefusal([&] { return TextOfUtf8(formats::ObjectFolderPath(f, n)); }), objectFolder);
    QCOMPARE(pathOrRefusal([&] { return ObjectFolderPath(folder, name); }), objectFolder);
    // The settings and menu picture paths have no fixed expectation; the two implementations only
    // have to agree.
    QCOMPARE(TextOfUtf8(formats::ProjectSettingsPath(f)), ProjectSettingsPath(folder));
    QCOMPARE(TextOfUtf8(formats::MenuPicturePath(f, formats::names::kMenuExit)), MenuPicturePath(folder, names::kMenuExit));
}

void TestRulesNames::soundExtensions_data()
{
    // Only the files' names matter; each is created empty.
    QTest::addColumn<QStringList>("files");   // made beside the base name "Звук"
    QTest::addColumn<QString>("found");

    QTest::newRow("none") << QStringList() << "";
    QTest::newRow("one") << QStringList{"Звук.wav"} << "Звук.wav";
    // With .wma, .mp3 and .midi all present, the lookup must settle on the .wma file.
    QTest::newRow("the later extension wins") << QStringList{"Звук.wma", "Звук.mp3", "Звук.midi"} << "Звук.wma";
    // Extension matching is case-sensitive, so "Звук.MP3" is neither found nor deleted.
    QTest::newRow("upper case is no sound") << QStringList{"Звук.MP3"} << "";
    QTest::newRow("other extension") << QStringList{"Звук.ogg"} << "";
}

void TestRulesNames::soundExtensions()
{
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Opening a `QFile` for writing creates the empty file; it is closed when `made` goes out of
    // scope at the end of each pass.
    for (const QString &file : files) {
        QFile made(JoinPath(dir.path(), file));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    const QString base = JoinPath(dir.path(), "Звук");
    // No sound file means an empty path from both lookups.
    const QString expected = found.isEmpty() ? QString() : JoinPath(dir.path(), found);
    QCOMPARE(TextOfUtf8(formats::FindSoundFile(Utf8OfText(base))), expected);
    QCOMPARE(FindSoundFile(base), expected);
    // `ExtensionOf` returns the extension without its dot, as `section('.', -1)` does: "Звук.wav"
    // gives "wav".
    QCOMPARE(ExtensionOf(expected), expected.isEmpty() ? QString() : found.section('.', -1));

    // Deleting keeps the one kept and what is no sound.
    DeleteSoundFiles(base, expected);
    // Afterwards only the files the lookup ignores (.MP3 and .ogg) and the kept file may remain.
    // In the "later extension wins" row, the .mp3 and .midi files go and the .wma file stays.
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    const QStringList expectedLeft = files.filter(QRegularExpression("\\.(MP3|ogg)$")) + (found.isEmpty() ? QStringList() : QStringList{found});
    // `entryList` order need not match the row's order, so both lists are sorted before comparing.
    left.sort();
    QStringList sortedExpected = expectedLeft;
    sortedExpected.sort();
    QCOMPARE(left, sortedExpected);
}

void TestRulesNames::formedNames()
{
    QCOMPARE(names::weaponPicture(9, 2), QStringLiteral("Оружие_9_2.png"));
    QCOMPARE(names::weaponSound(3), QStringLiteral("Оружие3"));
    QCOMPARE(names::iconTemplate("Враг"), QStringLiteral("Враг.bmp"));
    QCOMPARE(names::maskTemplate("Враг"), QStringLiteral("Маска_Враг.bmp"));
    QCOMPARE(names::settingsTemplate("Враг"), QStringLiteral("Настройка_Враг.ini"));
    QCOMPARE(names::menuPictures(),
             QStringList({"Фон.png", "Продолжить.jpg", "Новая_игра.jpg", "Сохранить.jpg", "Загрузить.jpg", "Выход.jpg"}));
    QCOMPARE(names::kMapFileSuffix, QStringLiteral(".map_.txt"));
    QCOMPARE(TextOfUtf8(formats::names::kMapFileSuffix), names::kMapFileSuffix);
}

void TestRulesNames::screenLayoutAndColours()
{
    // Only the corners for index 0 and index 4 are pinned.
    QCOMPARE(MenuButtonCorner(0), QPoint(200, 176));
    QCOMPARE(MenuButtonCorner(4), QPoint(200, 400));
    QCOMPARE(kGameScreenSize, QSize(640, 480));
    const QList<QColor> colours = {QColor(255, 255, 255), QColor(255, 0, 0), QColor(255, 0, 255),
                                   QColor(0, 128, 0),     QColor(0, 0, 255), QColor(0, 0, 0)};
    // The loop runs from -1 to the list size inclusive, so indexes -1 and 6 are tried as well. The
    // expectation for those out-of-range indexes is white, `colours[0]`.
    for (int index = -1; index <= int(colours.size()); ++index) {
        const QColor expected = index >= 0 && index < colours.size() ? colours[index] : colours[0];
        QCOMPARE(TextColour(index), expected);
        // The `formats` rule returns a packed RGBA value, which `fromRgba` turns into a QColor for
        // the comparison.
        QCOMPARE(QColor::fromRgba(formats::TextColour(index)), expected);
    }
    // The names are in the same order as the colours, so a name's index is its colour's index.
    QCOMPARE(TextColourNames(), QStringList({"Белый", "Красный", "Малиновый", "Зеленый", "Синий", "Черный"}));
}

QTEST_MAIN(TestRulesNames)
#include "tst_rules_names.moc"
