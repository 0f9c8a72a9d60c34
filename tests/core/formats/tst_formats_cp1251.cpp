/*
 * Holds the formats library's Windows-1251 tables against Qt's windows-1251 codec in both
 * directions. Every character of the basic plane is encoded both ways, and every byte is decoded
 * both ways. Sample texts then go through the formats functions on UTF-8 strings and the editor
 * functions on QString. The one undefined byte is checked by itself, without asking the system
 * codec.
 */
#include "core/text/cp1251.h"
#include "engine/core/formats/cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

#include <optional>

using namespace vornik;

namespace {

// The undefined byte and its stand-in character pass around the system's codec on purpose.
constexpr char32_t kUndefinedCharacter = 0x0098;
constexpr unsigned char kUndefinedByte = 0x98;

// The byte the system's Windows-1251 codec gives the character, or nothing when it refuses it.
std::optional<unsigned char> systemByte(char32_t character)
{
    // A new encoder for each character, so a refusal of one does not leave its error flag set for
    // the next.
    QStringEncoder encoder("windows-1251");
    const QString text = QString::fromUcs4(&character, 1);
    const QByteArray bytes = encoder.encode(text);
    // Anything but exactly one byte is taken as a refusal.
    if (encoder.hasError() || bytes.size() != 1)
        return std::nullopt;
    return static_cast<unsigned char>(bytes[0]);
}

} // namespace

class TestFormatsCp1251 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCharacterMapsAsTheSystemCodec();
    void everyByteReadsAsTheSystemCodec();
    void convertsTexts_data();
    void convertsTexts();
};

void TestFormatsCp1251::initTestCase()
{
    // Without the system codec no comparison can run, so the whole test stops here with the
    // reason.
    QVERIFY2(QStringEncoder("windows-1251").isValid(), "Qt is built without ICU");
}

void TestFormatsCp1251::everyCharacterMapsAsTheSystemCodec()
{
    int held = 0;
    // The surrogate range is skipped since a lone surrogate is no character to encode.
    for (char32_t character = 0; character <= 0xFFFF; ++character) {
        if (character >= 0xD800 && character <= 0xDFFF)
            continue;
        const std::optional<unsigned char> ours = formats::Cp1251Byte(character);
        if (character == kUndefinedCharacter) {
            QCOMPARE(ours, std::optional<unsigned char>(kUndefinedByte));
            continue;
        }
        const std::optional<unsigned char> system = systemByte(character);
        // The failure names the code point in four hex digits and both answers.
        if (ours != system)
            QFAIL(qPrintable(QStringLiteral("U+%1: ours %2, the system's %3")
                                 .arg(uint(character), 4, 16, QLatin1Char('0'))
                                 .arg(ours ? QString::number(*ours, 16) : QStringLiteral("none"))
                                 .arg(system ? QString::number(*system, 16) : QStringLiteral("none"))));
        // held counts characters that have a byte; U+0098 leaves the loop before this, which the
        // +1 in the final check adds back to reach 256.
        held += ours.has_value();
    }
    // One character for each byte: none is shared, none is missing.
    QCOMPARE(held + 1, 256);
}

void TestFormatsCp1251::everyByteReadsAsTheSystemCodec()
{
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t ours = formats::Cp1251Character(static_cast<unsigned char>(byte));
        // Each byte must come back from its own character, so the two tables are inverse for all
        // 256 bytes.
        QCOMPARE(formats::Cp1251Byte(ours), std::optional<unsigned char>(byte));
        if (byte == kUndefinedByte) {
            QCOMPARE(ours, kUndefinedCharacter);
            continue;
        }
        QStringDecoder decoder("windows-1251");
        const QString system = decoder.decode(QByteArray(1, static_cast<char>(byte)));
        // One byte must decode to one UTF-16 unit, compared by code point.
        QCOMPARE(system.size(), 1);
        QCOMPARE(uint(ours), uint(system[0].unicode()));
    }
}

void TestFormatsCp1251::convertsTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ascii with controls") << QStringLiteral("Aa0~\t\r\n\u007f") << QByteArray("Aa0~\t\r\n\x7f");
    // The length 3 is given so the array keeps the byte after the zero.
    QTest::newRow("nul inside") << QStringLiteral("a\u0000b") << QByteArray("a\0b", 3);
    QTest::newRow("russian") << QStringLiteral("Привет, Ёж!") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2, \xa8\xe6!");
    QTest::newRow("other cyrillic") << QStringLiteral("ЂђЎўЈјҐґЄєІіЇїЅѕ") << QByteArray("\x80\x90\xa1\xa2\xa3\xbc\xa5\xb4\xaa\xba\xb2\xb3\xaf\xbf\xbd\xbe");
    QTest::newRow("signs") << QStringLiteral("€‰№™«»–—…\u00a0") << QByteArray("\x88\x89\xb9\x99\xab\xbb\x96\x97\x85\xa0");
    QTest::newRow("undefined byte") << QStringLiteral("x\u0098y") << QByteArray("x\x98y");
    QTest::newRow("ascii") << QStringLiteral("Aa0~\u007f") << QByteArray("Aa0~\x7f");
    QTest::newRow("capital a to ya") << QStringLiteral("АЯ") << QByteArray("\xc0\xdf");
    QTest::newRow("small a to ya") << QStringLiteral("ая") << QByteArray("\xe0\xff");
    QTest::newRow("yo") << QStringLiteral("Ёё") << QByteArray("\xa8\xb8");
    QTest::newRow("euro, numero, quotes") << QStringLiteral("€№«»") << QByteArray("\x88\xb9\xab\xbb");
    QTest::newRow("no-break space") << QStringLiteral("\u00a0") << QByteArray("\xa0");
    QTest::newRow("undefined 0x98") << QStringLiteral("\u0098") << QByteArray("\x98");
    QTest::newRow("zero byte") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << QByteArray("a\0b", 3);
}

void TestFormatsCp1251::convertsTexts()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // The formats side takes UTF-8 in std::string; sizes are passed so zero characters inside
    // survive.
    const QByteArray utf8 = text.toUtf8();
    const std::string formatsBytes = formats::EncodeCp1251(std::string(utf8.constData(), utf8.size()));
    QCOMPARE(QByteArray(formatsBytes.data(), formatsBytes.size()), bytes);
    QCOMPARE(EncodeCp1251(text), bytes);

    // Decoding the expected bytes on both sides must give back the text.
    const std::string formatsText = formats::DecodeCp1251(std::string(bytes.constData(), bytes.size()));
    QCOMPARE(QString::fromUtf8(formatsText.data(), formatsText.size()), text);
    QCOMPARE(DecodeCp1251(bytes), text);
}

QTEST_GUILESS_MAIN(TestFormatsCp1251)
#include "tst_formats_cp1251.moc"
