/*
 * Table-driven checks of integer parsing: decimal text with an optional sign and leading zeros,
 * and hexadecimal text after a `$`, `0x` or `0X` prefix, are accepted, and everything else is
 * rejected. Each row goes through three routes: `formats::TryParseInteger` and
 * `formats::ParseInteger` on UTF-8 bytes, and the editor's `ParseInteger` on the `QString`. A
 * failing row must give the same message from both throwing routes.
 */
#include "core/text/formats_bridge.h"
#include "core/text/integer_text.h"
#include "engine/core/formats/integer_text.h"
#include "support/error_of.h"

#include <QtTest>

#include <optional>

using namespace vornik;
using vornik::test::ErrorOf;
using vornik::test::FormatsErrorOf;

class TestIntegerText : public QObject {
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
};

void TestIntegerText::parses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("value");   // none for a text that is no number

    QTest::newRow("decimal") << "64" << std::optional<int>(64);
    QTest::newRow("other decimal") << "42" << std::optional<int>(42);
    QTest::newRow("negative") << "-32" << std::optional<int>(-32);
    QTest::newRow("other negative") << "-17" << std::optional<int>(-17);
    QTest::newRow("plus sign") << "+7" << std::optional<int>(7);
    QTest::newRow("other plus sign") << "+5" << std::optional<int>(5);
    QTest::newRow("leading zeros") << "007" << std::optional<int>(7);
    // The prefixed digits are read in base 16 in either case: `$1F` is 1*16+15 = 31, and `$ff` is
    // 255.
    QTest::newRow("dollar hex") << "$1F" << std::optional<int>(31);
    QTest::newRow("small dollar hex") << "$ff" << std::optional<int>(255);
    QTest::newRow("0x hex") << "0x10" << std::optional<int>(16);
    QTest::newRow("0X hex") << "0Xff" << std::optional<int>(255);
    QTest::newRow("0X hex of digits") << "0X10" << std::optional<int>(16);
    // The sign comes before the prefix and negates the hex value: -(1*16) = -16.
    QTest::newRow("negative hex") << "-$10" << std::optional<int>(-16);
    // Hex text fills the 32 bits as a pattern, so eight F digits wrap to -1. A decimal text one
    // past `2147483647` fails instead.
    QTest::newRow("hex uses all bits") << "$FFFFFFFF" << std::optional<int>(-1);
    QTest::newRow("largest") << "2147483647" << std::optional<int>(2147483647);
    // Written as a difference because the literal 2147483648 does not fit in an int.
    QTest::newRow("smallest") << "-2147483648" << std::optional<int>(-2147483647 - 1);
    QTest::newRow("too large") << "2147483648" << std::optional<int>();
    // Nine hex digits need 33 bits, so the wrap that `$FFFFFFFF` gets does not apply.
    QTest::newRow("hex too large") << "$100000000" << std::optional<int>();
    QTest::newRow("empty") << "" << std::optional<int>();
    QTest::newRow("sign only") << "-" << std::optional<int>();
    QTest::newRow("dollar only") << "$" << std::optional<int>();
    QTest::newRow("0x only") << "0x" << std::optional<int>();
    // Whitespace is not trimmed on either side.
    QTest::newRow("leading space") << " 5" << std::optional<int>();
    QTest::newRow("other leading space") << " 1" << std::optional<int>();
    QTest::newRow("trailing space") << "5 " << std::optional<int>();
    QTest::newRow("letters") << "abc" << std::optional<int>();
    QTest::newRow("decimal point") << "1.5" << std::optional<int>();
    // Hex digits count only after a prefix.
    QTest::newRow("hex digit in decimal") << "1F" << std::optional<int>();
    // Only ASCII digits are accepted; other scripts' letters and digits fail.
    QTest::newRow("Cyrillic digits look-alike") << "З2" << std::optional<int>();
    QTest::newRow("Cyrillic word") << QStringLiteral("пять") << std::optional<int>();
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0661") << std::optional<int>();
}

// Each case runs on the toolkit-free rule and on the editor's wrapper of it.
void TestIntegerText::parses()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, value);
    // Both `formats` parsers take UTF-8, so the text is converted once for them.
    const std::string utf8 = Utf8OfText(text);
    QCOMPARE(formats::TryParseInteger(utf8), value);

    // The expected message quotes the text as given; it is empty for valid rows, where no error
    // may be raised.
    const QString error = value ? QString() : QStringLiteral("'%1' is not a valid integer value").arg(text);
    // On failure the assignment inside the lambda never completes, so `parsed` must still read 0.
    // `value_or(0)` covers both outcomes.
    int parsed = 0;
    QCOMPARE(FormatsErrorOf([&] { parsed = formats::ParseInteger(utf8); }), error);
    QCOMPARE(parsed, value.value_or(0));
    // Reset so the wrapper's result cannot be masked by the previous call's.
    parsed = 0;
    QCOMPARE(ErrorOf([&] { parsed = ParseInteger(text); }), error);
    QCOMPARE(parsed, value.value_or(0));
}

QTEST_GUILESS_MAIN(TestIntegerText)
#include "tst_integer_text.moc"
