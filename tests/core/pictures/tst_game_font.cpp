/*
 * Checks the game's font against its own measurements. Longer or larger text must measure wider,
 * and drawn text must stay inside the box that width and ascent describe. Cyrillic letters must
 * draw glyphs of their own, a fully transparent colour must leave the picture untouched, and
 * loading a file that is no font, or is absent, must give no value. initTestCase must run first,
 * because every other slot uses the font pointer it stores.
 */
#include "engine/core/pictures/font.h"
#include "support/game_font.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace vornik;
using pictures::Pixel;

namespace {

// Font size used by most checks; the small and large rows of the box test use their own sizes.
constexpr int kSize = 20;

// Builds the path from a u8string of the UTF-8 bytes, so Cyrillic names are read as UTF-8 whatever
// the system's narrow encoding.
std::filesystem::path PathOf(const QString &path)
{
    const QByteArray utf8 = path.toUtf8();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Starts inverted (left INT_MAX, right INT_MIN), so the first painted pixel sets all four edges
// and any() stays false while nothing is painted.
struct Painted {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;    // inclusive
    bool any() const { return left <= right; }
};

// Visits every pixel and widens the box to each one that differs from the background; a picture of
// only background returns the inverted box.
Painted PaintedArea(const pictures::Picture &picture, Pixel background)
{
    Painted area;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y) == background)
                continue;
            area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x), std::max(area.bottom, y)};
        }
    }
    return area;
}

} // namespace

class TestGameFont : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void widthGrowsWithTheText();
    void drawsInsideItsBox_data();
    void drawsInsideItsBox();
    void drawsCyrillicLetters();
    void transparentColourDrawsNothing();
    void refusesWhatIsNoFont();

private:
    // Set once by initTestCase; a null there fails the run before any other slot dereferences it.
    const pictures::Font *m_font = nullptr;
};

void TestGameFont::initTestCase()
{
    m_font = test::GameFont();
    QVERIFY2(m_font != nullptr, "the template folder holds the game's font");
}

void TestGameFont::widthGrowsWithTheText()
{
    // Empty text measures zero, and each added letter or a doubled size must measure strictly
    // more.
    QCOMPARE(m_font->width("", kSize), 0);
    const int one = m_font->width("Ж", kSize);
    QVERIFY(one > 0);
    QVERIFY(m_font->width("ЖЖ", kSize) > one);
    QVERIFY(m_font->width("ЖЖЖ", kSize) > m_font->width("ЖЖ", kSize));
    QVERIFY(m_font->width("Ж", 2 * kSize) > one);
    QVERIFY(m_font->ascent(2 * kSize) > m_font->ascent(kSize));
}

void TestGameFont::drawsInsideItsBox_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<int>("size");

    QTest::newRow("health") << QByteArray("Здоровье 100") << kSize;
    QTest::newRow("small") << QByteArray("Патроны: 25") << 10;
    QTest::newRow("large") << QByteArray("ПОБЕДА!") << 48;
    QTest::newRow("latin") << QByteArray("Wolf") << kSize;
    // Bytes that are not valid UTF-8 must still paint something, since the test requires
    // area.any().
    QTest::newRow("broken UTF-8") << QByteArray("\xff\xd0") << kSize;
}

// Text rises no higher than the ascent and runs no further than its width (a pixel of a blended
// edge aside).
void TestGameFont::drawsInsideItsBox()
{
    QFETCH(QByteArray, utf8);
    QFETCH(int, size);
    // Views the fetched bytes without copying them; utf8 lives until the end of the function.
    const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
    constexpr Pixel kBackground = pictures::Rgb(0, 0, 40);
    pictures::Picture picture(400, 120, kBackground);
    // Drawing away from the picture's edges means a stray pixel outside the box lands in the
    // picture and is caught, instead of being clipped.
    const int x = 30;
    const int baseline = 80;
    m_font->draw(picture, x, baseline, text, size, pictures::Rgb(255, 255, 0));
    const Painted area = PaintedArea(picture, kBackground);
    QVERIFY(area.any());
    // One pixel of slack on the left for a blended edge. The bottom must reach at least the row
    // above the baseline, so text drawn wholly high fails.
    QVERIFY2(area.left >= x - 1, qPrintable(QString::number(area.left)));
    QVERIFY2(area.right <= x + m_font->width(text, size), qPrintable(QString::number(area.right)));
    QVERIFY2(area.top >= baseline - m_font->ascent(size), qPrintable(QString::number(area.top)));
    QVERIFY(area.bottom >= baseline - 1);
}

// Cyrillic letters have glyphs of their own, not the box of a character the face lacks.
void TestGameFont::drawsCyrillicLetters()
{
    // Draws onto a fresh black 60 × 40 picture and returns all of its pixels, so two texts compare
    // as whole images.
    const auto drawn = [this](const char *text) {
        pictures::Picture picture(60, 40, 0);
        m_font->draw(picture, 5, 30, text, kSize, pictures::Rgb(255, 255, 255));
        return picture.pixels;
    };
    const auto missing = drawn("\xee\x80\x80");     // a private-use character no font has
    // Differing from the missing-character drawing shows each letter has a glyph; differing from
    // each other rules out one shared fallback.
    QVERIFY(drawn("Ж") != missing);
    QVERIFY(drawn("Я") != missing);
    QVERIFY(drawn("Ж") != drawn("Я"));
}

void TestGameFont::transparentColourDrawsNothing()
{
    pictures::Picture picture(100, 40, pictures::Rgb(10, 20, 30));
    const pictures::Picture before = picture;
    // A colour with alpha zero must leave every pixel exactly as it was.
    m_font->draw(picture, 5, 30, "Текст", kSize, pictures::Rgb(255, 255, 255, 0));
    QVERIFY(picture.pixels == before.pixels);
}

void TestGameFont::refusesWhatIsNoFont()
{
    // A text file under a .ttf name and a path that does not exist must both give an empty
    // optional; the Cyrillic names also exercise PathOf.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString text = folder.filePath(QStringLiteral("Шрифт.ttf"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("это не шрифт");
    file.close();
    QVERIFY(!pictures::Font::Load(PathOf(text)).has_value());
    QVERIFY(!pictures::Font::Load(PathOf(folder.filePath(QStringLiteral("Нет.ttf")))).has_value());
}

QTEST_MAIN(TestGameFont)
#include "tst_game_font.moc"
