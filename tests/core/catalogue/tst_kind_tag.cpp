/*
 * Checks that the editor's kind-tag functions and the toolkit-free formats rules agree on the same
 * cases. The cases cover splitting a tag text into kind and name, building a tag back from them,
 * and cleaning object names. Each data row runs through both sides against one expected answer. A
 * separate test pins the list of kinds, its category names and the lookups between them.
 */
#include "core/catalogue/kind_tag.h"
#include "core/catalogue/kinds.h"
#include "core/text/formats_bridge.h"
#include "engine/core/formats/kind_tag.h"

#include <QtTest>

using namespace vornik;

namespace {

// The toolkit-free rule's answer to the text, as the editor's text: each case runs on both sides.
template <typename Rule>
QString byRules(Rule rule, const QString &text)
{
    return TextOfUtf8(rule(Utf8OfText(text)));
}

} // namespace

class TestKindTag : public QObject {
    Q_OBJECT

private slots:
    void splitsTags_data();
    void splitsTags();
    void categories();
    void cleansNames_data();
    void cleansNames();
};

void TestKindTag::splitsTags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");

    // Rows as worked examples: "[Стена]A]B" keeps "A]B" as the name, so only the first closing
    // bracket splits. The tab rows show tabs dropped wherever they stand. A text with no brackets,
    // such as a category name, gives neither kind nor name.
    QTest::newRow("card") << "[Доступ]Ключ1" << "Доступ" << "Ключ1";
    QTest::newRow("bracket in name") << "[Стена]A]B" << "Стена" << "A]B";
    QTest::newRow("category") << "Карты доступа" << "" << "";
    QTest::newRow("empty name") << "[Свет]" << "Свет" << "";
    QTest::newRow("tab before bracket") << "\t[Стена]Кирпич" << "Стена" << "Кирпич";
    QTest::newRow("tabs inside") << "[Ст\tена]Кир\tпич" << "Стена" << "Кирпич";
    QTest::newRow("tabs anywhere") << "\t[Ст\tена]Кир\tпич\t" << "Стена" << "Кирпич";
    QTest::newRow("bracket without opening") << "A]B" << "" << "B";
    QTest::newRow("opening without closing") << "[Свет" << "Свет" << "[Свет";
    QTest::newRow("brackets alone") << "[]" << "" << "";
    QTest::newRow("closing first") << "]Ё" << "Ё" << "Ё";
    QTest::newRow("letter in place of the opening") << "Ё]x" << "" << "x";
    QTest::newRow("letters past Windows-1251") << "[中]名" << "中" << "名";
    QTest::newRow("empty text") << "" << "" << "";
}

void TestKindTag::splitsTags()
{
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QCOMPARE(byRules(formats::KindOfTag, text), kind);
    QCOMPARE(byRules(formats::NameOfTag, text), name);
    QCOMPARE(KindOfTag(text), kind);
    QCOMPARE(NameOfTag(text), name);
    // A tag is built back only for rows with a kind; both MakeTag results must match, and
    // splitting the built tag must return the same kind.
    if (!kind.isEmpty()) {
        QCOMPARE(TextOfUtf8(formats::MakeTag(Utf8OfText(kind), Utf8OfText(name))), MakeTag(kind, name));
        QCOMPARE(KindOfTag(MakeTag(kind, name)), kind);
    }
}

void TestKindTag::categories()
{
    const QStringList expected = {"Игроки", "Аптечки", "Карты доступа", "Оружие", "Патроны", "Броня", "Враги",
                                  "Стены", "Двери", "Освещение", "Зоны", "Видео", "Аудио"};
    QStringList categories;
    // Kinds() is walked in its own order, so comparing with expected fixes the order as well as
    // the names; FindKind must hand back the very entry, compared by address.
    for (const KindInfo &info : Kinds()) {
        categories << info.category;
        QCOMPARE(KindOfCategory(info.category), info.kind);
        QCOMPARE(FindKind(info.kind), &info);
        QVERIFY(!info.kind.contains(QLatin1Char(' ')));
    }
    QCOMPARE(categories, expected);
    // Lookups are exact: a singular or lower-case category gives an empty kind, and FindKind
    // searches kinds, not categories, so a category name gives nullptr.
    QCOMPARE(KindOfCategory("Карты доступа"), QString("Доступ"));
    QCOMPARE(KindOfCategory("Игрок"), QString());
    QCOMPARE(KindOfCategory("игроки"), QString());
    QCOMPARE(FindKind("Игроки"), nullptr);
}

void TestKindTag::cleansNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");

    // Spaces, both slashes and tabs are removed; brackets, underscores and the no-break space
    // stay.
    QTest::newRow("inner spaces") << "Красная дверь 2" << "Краснаядверь2";
    QTest::newRow("separators and tab") << " a\\b/c\td " << "abcd";
    QTest::newRow("kept characters") << "[x]_y" << "[x]_y";
    QTest::newRow("only removable") << " \\/\t" << "";
    QTest::newRow("no-break space stays") << "a\u00A0b" << "a\u00A0b";
}

void TestKindTag::cleansNames()
{
    QFETCH(QString, text);
    QFETCH(QString, clean);
    QCOMPARE(byRules(formats::CleanObjectName, text), clean);
    QCOMPARE(CleanObjectName(text), clean);
}

QTEST_GUILESS_MAIN(TestKindTag)
#include "tst_kind_tag.moc"
