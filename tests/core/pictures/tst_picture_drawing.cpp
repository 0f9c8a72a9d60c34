/*
 * Checks the picture routines against pixels worked out by hand: DrawPicture with nearest and
 * smooth scaling, opacity and source alpha, and Fill over an area that may run past the target. It
 * also checks that EncodePng output reads back in Qt and that a file written by WritePngFile reads
 * back through ReadPictureFile. Each case builds a small target of known colour, draws or fills
 * into it and compares chosen pixels, mostly as hex text so a failure prints both colours. The
 * see-through case checks every pixel of a large random picture against Blend of that one pixel,
 * so DrawPicture and Blend must agree exactly.
 */
#include "engine/core/pictures/blend.h"
#include "engine/core/pictures/decode.h"
#include "engine/core/pictures/draw.h"
#include "engine/core/pictures/png_writer.h"
#include "support/picture_files.h"

#include <QTemporaryDir>
#include <QtTest>

#include <random>

using namespace vornik;
using pictures::Pixel;
using pictures::Rgb;

namespace {

// Opaque colours used throughout; the expected values below are worked from them, so changing one
// changes those expectations.
constexpr Pixel kRed = Rgb(255, 0, 0);
constexpr Pixel kGreen = Rgb(0, 255, 0);
constexpr Pixel kBlue = Rgb(0, 0, 255);
constexpr Pixel kWhite = Rgb(255, 255, 255);
constexpr Pixel kBlack = Rgb(0, 0, 0);

// Four different colours in the order at() reads them, so a pixel that lands in the wrong block
// shows as the wrong colour. Each call returns a fresh picture to draw from.
pictures::Picture TwoByTwo()
{
    pictures::Picture picture(2, 2);
    picture.pixels = {kRed, kGreen, kBlue, kWhite};
    return picture;
}

} // namespace

// Registers the picture types with Qt's meta-type system so the data tables can carry them in
// columns and QFETCH can read them back.
Q_DECLARE_METATYPE(pictures::Picture)
Q_DECLARE_METATYPE(pictures::Rect)
Q_DECLARE_METATYPE(pictures::Scaling)

class TestPictureDrawing : public QObject {
    Q_OBJECT

private slots:
    void nearestEnlargesEachPixelToItsBlock();
    void drawPicture_data();
    void drawPicture();
    void smoothBlendsByAlpha();
    void seeThroughPictureBlendsEveryPixelAlike_data();
    void seeThroughPictureBlendsEveryPixelAlike();
    void fill_data();
    void fill();
    void pngKeepsEveryPixel();
};

// A 2 × 2 picture drawn at 4 × 4 fills a 2 × 2 block with each of its pixels, wherever it lands.
void TestPictureDrawing::nearestEnlargesEachPixelToItsBlock()
{
    // The black target is larger than the drawn area, so both the 4 × 4 block and the untouched
    // border are checked.
    pictures::Picture target(6, 6, kBlack);
    pictures::DrawPicture(target, {1, 2, 4, 4}, TwoByTwo(), pictures::Scaling::Nearest);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x < 5 && y >= 2 && y < 6;
            // Each target pixel maps back by halving its offset inside the area. For example, (3,
            // 4) gives ((3 − 1) / 2, (4 − 2) / 2) = (1, 1), the last source pixel. Pixels outside
            // the area must stay black.
            const Pixel expected = inside ? TwoByTwo().at((x - 1) / 2, (y - 2) / 2) : kBlack;
            QVERIFY2(target.at(x, y) == expected, qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestPictureDrawing::drawPicture_data()
{
    QTest::addColumn<pictures::Picture>("source");
    QTest::addColumn<pictures::Rect>("area");
    QTest::addColumn<pictures::Scaling>("scaling");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<uint>("expected");

    pictures::Picture white(1, 1, kWhite);
    // A 1 × 1 white source at 0.5 opacity over black: half of 255 is 127.5, expected as 128 in
    // each channel.
    QTest::newRow("half opacity") << white << pictures::Rect{0, 0, 4, 4} << pictures::Scaling::Nearest << 0.5
                                  << QPoint(2, 2) << uint(Rgb(128, 128, 128));
    // Alpha 128 alone, at full opacity, is expected to give the same 128 grey as half opacity did.
    QTest::newRow("half alpha") << pictures::Picture(1, 1, Rgb(255, 255, 255, 128)) << pictures::Rect{0, 0, 4, 4}
                                << pictures::Scaling::Smooth << 1.0 << QPoint(1, 1) << uint(Rgb(128, 128, 128));
    // Alpha and opacity multiply: about half of about half of 255 is expected as 64 grey.
    QTest::newRow("half alpha at half opacity") << pictures::Picture(1, 1, Rgb(255, 255, 255, 128))
                                                << pictures::Rect{0, 0, 4, 4} << pictures::Scaling::Smooth << 0.5
                                                << QPoint(3, 0) << uint(Rgb(64, 64, 64));
    // Zero opacity, and in the next row a fully transparent source, must both leave the black
    // target as it was.
    QTest::newRow("no opacity") << white << pictures::Rect{0, 0, 4, 4} << pictures::Scaling::Smooth << 0.0
                                << QPoint(0, 0) << uint(kBlack);
    QTest::newRow("transparent source") << pictures::Picture(1, 1, pictures::kTransparent)
                                        << pictures::Rect{0, 0, 4, 4} << pictures::Scaling::Smooth << 1.0
                                        << QPoint(0, 0) << uint(kBlack);
    // Same size: every pixel as it is.
    QTest::newRow("smooth at its own size") << TwoByTwo() << pictures::Rect{1, 1, 2, 2} << pictures::Scaling::Smooth
                                            << 1.0 << QPoint(2, 2) << uint(kWhite);
    // Enlarged: a corner keeps its pixel, the one beside it takes a quarter of the next.
    QTest::newRow("smooth corner") << TwoByTwo() << pictures::Rect{0, 0, 4, 4} << pictures::Scaling::Smooth << 1.0
                                   << QPoint(0, 0) << uint(kRed);
    pictures::Picture blackWhite(2, 1);
    blackWhite.pixels = {kBlack, kWhite};
    // At x = 1 the expected 64 is about 255 / 4, the share taken from the white pixel beside it.
    QTest::newRow("smooth between") << blackWhite << pictures::Rect{0, 0, 4, 1} << pictures::Scaling::Smooth << 1.0
                                    << QPoint(1, 0) << uint(Rgb(64, 64, 64));
    // Shrunk: the average of the pixels covered.
    pictures::Picture checker(4, 4);
    // A checkerboard: a pixel is white when its column i % 4 plus its row i / 4 is even, so every
    // 2 × 2 block holds two white and two black pixels.
    for (int i = 0; i < 16; ++i)
        checker.pixels[std::size_t(i)] = (i % 4 + i / 4) % 2 == 0 ? kWhite : kBlack;
    // Each pixel of the 2 × 2 result covers one such block, so the average is half of 255,
    // expected as 128.
    QTest::newRow("smooth shrinks to the average") << checker << pictures::Rect{0, 0, 2, 2}
                                                   << pictures::Scaling::Smooth << 1.0 << QPoint(1, 1)
                                                   << uint(Rgb(128, 128, 128));
    // Nearest takes one source pixel for each target pixel; for (1, 1) the expected pick is white.
    QTest::newRow("nearest shrinks to one of them") << checker << pictures::Rect{0, 0, 2, 2}
                                                    << pictures::Scaling::Nearest << 1.0 << QPoint(1, 1)
                                                    << uint(kWhite);
    // An area from (−3, −3) of size 4 × 4 ends at x = 1 and y = 1, so only target pixel (0, 0) is
    // covered. The part lying off the target must be dropped.
    QTest::newRow("outside the target") << white << pictures::Rect{-3, -3, 4, 4} << pictures::Scaling::Smooth << 1.0
                                        << QPoint(0, 0) << uint(kWhite);
}

void TestPictureDrawing::drawPicture()
{
    QFETCH(pictures::Picture, source);
    QFETCH(pictures::Rect, area);
    QFETCH(pictures::Scaling, scaling);
    QFETCH(double, opacity);
    QFETCH(QPoint, at);
    QFETCH(uint, expected);
    // A fresh 4 × 4 black target for every row, so one row's drawing cannot show in another.
    pictures::Picture target(4, 4, kBlack);
    pictures::DrawPicture(target, area, source, scaling, opacity);
    // Compared as hex text so a mismatch prints both colours readably.
    QCOMPARE(QString::number(target.at(at.x(), at.y()), 16), QString::number(expected, 16));
}

void TestPictureDrawing::seeThroughPictureBlendsEveryPixelAlike_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("opaqueTarget");

    // The opacities give a coverage, lround(opacity × 255), of 128, 1, 254 and 153, over both even
    // and odd widths.
    QTest::newRow("half, even width") << 0.5 << 256 << true;
    QTest::newRow("a little, odd width") << 1.0 / 255 << 255 << true;
    QTest::newRow("nearly whole") << 254.0 / 255 << 33 << true;
    QTest::newRow("over a see-through target") << 0.6 << 40 << false;
    // The damage picture just after a hit, and a weapon's edges.
    QTest::newRow("whole") << 1.0 << 64 << true;
    QTest::newRow("whole, over a see-through target") << 1.0 << 31 << false;
}

// A picture laid partly see-through, as the damage picture is, gives every pixel what the blend of
// that one pixel gives, whatever its colour and alpha and the pixel beneath, at every place in a row.
void TestPictureDrawing::seeThroughPictureBlendsEveryPixelAlike()
{
    QFETCH(double, opacity);
    QFETCH(int, width);
    QFETCH(bool, opaqueTarget);

    constexpr int kRows = 256;
    // A fixed seed keeps the random colours the same from run to run with the same standard
    // library, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> level(0, 255);
    pictures::Picture source(width, kRows);
    pictures::Picture target(width, kRows);
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < width; ++x) {
            // Every alpha in its turn down each column, and the colours at random.
            source.row(y)[x] = Rgb(level(random), level(random), level(random), (x + y) % 256);
            // Over an opaque target every pixel beneath is opaque. Otherwise one pixel in five,
            // where (x + y) % 5 is 0, gets a random alpha, so see-through pixels beneath are
            // covered too.
            const int beneath = opaqueTarget || (x + y) % 5 != 0 ? 255 : level(random);
            target.row(y)[x] = Rgb(level(random), level(random), level(random), beneath);
        }
    }
    // Copy taken before drawing, because the expected value of each pixel is worked from its old
    // value.
    const pictures::Picture before = target;
    pictures::DrawPicture(target, {0, 0, width, kRows}, source, pictures::Scaling::Nearest, opacity);
    // The opacity turned into a 0–255 coverage for Blend: 0.5 × 255 = 127.5, which lround rounds
    // away from zero to 128.
    const int coverage = int(std::lround(opacity * 255));
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < width; ++x) {
            // A fully transparent source pixel must leave the pixel beneath untouched. Any other
            // source pixel must equal Blend of the old pixel with it at that coverage.
            const Pixel expected = pictures::AlphaOf(source.at(x, y)) == 0
                                       ? before.at(x, y)
                                       : pictures::Blend(before.at(x, y), source.at(x, y), coverage);
            QVERIFY2(target.at(x, y) == expected,
                     qPrintable(QStringLiteral("pixel (%1, %2): %3 instead of %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(target.at(x, y), 8, 16)
                                    .arg(expected, 8, 16)));
        }
    }
}

// Enlarging blends a pixel with its transparent neighbour by alpha: it grows less opaque, but
// keeps its own colour rather than darkening towards the transparent pixel's.
void TestPictureDrawing::smoothBlendsByAlpha()
{
    // Red beside a transparent pixel, drawn over a transparent target so nothing beneath colours
    // the result.
    pictures::Picture redAndNothing(2, 1);
    redAndNothing.pixels = {kRed, pictures::kTransparent};
    pictures::Picture target(4, 1, pictures::kTransparent);
    pictures::DrawPicture(target, {0, 0, 4, 1}, redAndNothing, pictures::Scaling::Smooth);
    // Pixel 1 is expected to be pure red with alpha 191, about three quarters of 255. The last
    // pixel is expected to be fully transparent.
    QCOMPARE(QString::number(target.at(1, 0), 16), QString::number(Rgb(255, 0, 0, 191), 16));
    QCOMPARE(target.at(3, 0), pictures::kTransparent);
}

void TestPictureDrawing::fill_data()
{
    QTest::addColumn<pictures::Rect>("area");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<uint>("inside");

    // Over black: opaque red replaces the pixel, white at alpha 128 gives 128 grey, and a
    // transparent colour leaves black. An area of 100 × 100 from (1, 1) must be clipped to the 4 ×
    // 4 target.
    QTest::newRow("opaque") << pictures::Rect{1, 1, 2, 2} << uint(kRed) << uint(kRed);
    QTest::newRow("half transparent") << pictures::Rect{1, 1, 2, 2} << uint(Rgb(255, 255, 255, 128))
                                      << uint(Rgb(128, 128, 128));
    QTest::newRow("transparent") << pictures::Rect{1, 1, 2, 2} << uint(pictures::kTransparent) << uint(kBlack);
    QTest::newRow("partly outside") << pictures::Rect{1, 1, 100, 100} << uint(kBlue) << uint(kBlue);
}

// Only the area inside the target is painted, blended by the colour's alpha.
void TestPictureDrawing::fill()
{
    QFETCH(pictures::Rect, area);
    QFETCH(uint, colour);
    QFETCH(uint, inside);
    pictures::Picture target(4, 4, kBlack);
    pictures::Fill(target, area, colour);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Coverage is worked out from the area itself, so in the 100 × 100 row every pixel
            // from (1, 1) to (3, 3) is expected blue and the rest black.
            const bool covered = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
            QCOMPARE(QString::number(target.at(x, y), 16), QString::number(covered ? inside : uint(kBlack), 16));
        }
    }
}

// What is written reads back the same, alpha and all, by Qt and by the game, under a Cyrillic name.
void TestPictureDrawing::pngKeepsEveryPixel()
{
    // Five by three gives 15 pixels. The channels i × 17, 255 − i × 9, i × 5 and i × 18 stay
    // within 0–255 for i up to 14 and differ from pixel to pixel, so a swapped channel or pixel
    // would show.
    pictures::Picture picture(5, 3);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = Rgb(int(i) * 17, 255 - int(i) * 9, int(i) * 5, int(i) * 18);
    // The first pixel is made fully transparent so that such a pixel is carried through as well.
    picture.pixels[0] = pictures::kTransparent;
    const std::vector<std::uint8_t> png = pictures::EncodePng(picture);
    const QImage qt = QImage::fromData(png.data(), int(png.size()), "PNG");
    // Tolerance 0: Qt's decoding of the bytes must match every pixel exactly.
    QVERIFY(test::PictureMismatch(picture, qt, 0).isEmpty());

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A Cyrillic file name is turned into UTF-8 and then into a std::u8string path, so the name is
    // read as UTF-8 rather than through a local code page.
    const QByteArray path = folder.filePath(QStringLiteral("Кадр.png")).toUtf8();
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    QVERIFY(pictures::WritePngFile(picture, file));
    const pictures::Decoded read = pictures::ReadPictureFile(file);
    // An empty error string means the file was read.
    QCOMPARE(QString::fromStdString(read.error), QString());
    QVERIFY(read.animation.frames.at(0).pixels == picture.pixels);
    // Writing an empty picture must fail. So must writing to a path below a file, because the PNG
    // just written is not a folder.
    QVERIFY(!pictures::WritePngFile(pictures::Picture(), file));
    QVERIFY(!pictures::WritePngFile(picture, file / "нет"));
}

QTEST_MAIN(TestPictureDrawing)
#include "tst_picture_drawing.moc"
