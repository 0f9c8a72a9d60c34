/*
 * Checks the game's picture decoder against Qt's image reading. Every picture of the built
 * template folder must decode to the frames test::QtFrames gives for the same bytes, and so must a
 * set of BMP, PNG, JPEG and GIF files made here; only JPEG gets a per-channel tolerance. GIF
 * checks also trace how frames are composed on the screen and how an oversized frame is cut to it.
 * Size limits must refuse the same pictures, in the same words, as the editor's
 * ReadFramesWithinLimits. Unreadable bytes and missing files must be reported by name, with no
 * frames. Fixtures are built in memory with QImageWriter, giflib and the BmpFile helper.
 */
#include "core/objects/picture_limits.h"
#include "engine/core/pictures/decode.h"
#include "support/picture_files.h"
#include "support/solid_frames_gif.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <gif_lib.h>

#include <limits>
#include <vector>

using namespace vornik;

namespace {

// Views the array's bytes as unsigned without copying; the span is valid only while the array
// lives unchanged.
std::span<const std::uint8_t> Bytes(const QByteArray &bytes)
{
    return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())};
}

// Converts through UTF-8 in the same way as the font test, so ReadPictureFile receives Cyrillic
// paths intact.
std::filesystem::path PathOf(const QString &path)
{
    const QByteArray utf8 = path.toUtf8();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Encodes into memory in the named format; quality -1 leaves QImageWriter's default. A failed
// write ends the run through qFatal, because every comparison that uses the fixture would be
// meaningless without it.
QByteArray Saved(const QImage &picture, const char *format, int quality = -1, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(picture))
        qFatal("cannot write the %s fixture: %s", format, qPrintable(writer.errorString()));
    return bytes;
}

// A picture with edges, gradients and alpha from 0 to 255, so that every channel varies.
QImage Pattern(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgba(x * 255 / width, y * 255 / height, (x * y) % 7 * 36, (x + y) % 5 * 63 + 3 * (x % 2)));
    return picture;
}

// Converts to an opaque 32-bit format, dropping the alpha channel.
QImage Opaque(const QImage &picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The i*11 % 256 is taken before the subtraction, so green is 255 minus it; for example, i = 3
// gives (111, 222, 219).
QList<QRgb> Palette(int colours)
{
    QList<QRgb> palette;
    for (int i = 0; i < colours; ++i)
        palette << qRgb(i * 37 % 256, 255 - i * 11 % 256, i * 73 % 256);
    return palette;
}

// Spreads indices over rows and columns, always below colours; for example, x = 2, y = 1 with 16
// colours gives 13.
quint32 IndexAt(int x, int y, int colours)
{
    return quint32((x * 5 + y * 3) % colours);
}

// Makes a palette of the full 2^bits colours and takes each pixel's index from IndexAt, so the
// indices range across the whole palette.
test::BmpFile IndexedBmp(int bits, int width, int height)
{
    test::BmpFile bmp{.width = width, .height = height, .bits = bits, .palette = Palette(1 << bits)};
    bmp.pixels = test::BmpRows(width, height, bits, [bits](int x, int y) { return IndexAt(x, y, 1 << bits); });
    return bmp;
}

// Packs a 5-5-5 colour: red in bits 10–14, green in 5–9, blue in 0–4, each reduced mod 32. For
// example, x = 11, y = 7 gives red 1, green 3, blue 18.
quint32 Rgb555(int x, int y)
{
    return quint32((x * 3 % 32) << 10 | (y * 5 % 32) << 5 | ((x + y) % 32));
}

// Runs of one index, a copied stretch of odd length, then the end. (Qt leaves pixels jumped over
// and the rows after an early end as its memory held them, so no jump is compared with it.)
QByteArray Rle8Pixels()
{
    return QByteArray::fromHex("0401" "0003020304" "00" "0205" "0000"
                               "0906" "0000"
                               "0307" "0200" "0408" "0000"
                               "0909" "0001");
}

// The same for nibbles: runs of two alternating indices and copied stretches.
QByteArray Rle4Pixels()
{
    return QByteArray::fromHex("0512" "00033450" "0160" "0000"
                               "0977" "0000"
                               "0005123450" "00" "04ab" "0001");
}

// Frames of an animated GIF encoded by giflib over a screen of 40 × 30 with a palette of 16
// colours, background colour 3. The frames' indices vary enough that the codes grow to 12 bits.
struct GifFrame {
    int left, top, width, height;
    // One of giflib's DISPOSE_ values, written into the frame's graphics control extension.
    int disposal;
    // Palette index to show as see-through, or NO_TRANSPARENT_COLOR.
    int transparent;
    // Hundredths of a second, as GIF stores them; gifFramesShowEachStep expects ten times this in
    // milliseconds.
    int delay;
    bool interlaced;
    // Gives the frame the palette shifted by 5 instead of the screen's global one.
    bool ownPalette;
};

constexpr int kGifWidth = 40;
constexpr int kGifHeight = 30;
constexpr int kGifBackground = 3;
// A frame over the whole screen with transparent pixels, then frames over parts of it, each
// disposed of its own way, one interlaced, one with its own palette.
const std::vector<GifFrame> kGifFrames = {
    {0, 0, kGifWidth, kGifHeight, DISPOSE_DO_NOT, 0, 10, false, false},
    {5, 4, 20, 15, DISPOSE_BACKGROUND, NO_TRANSPARENT_COLOR, 20, true, true},
    {0, 0, 12, 12, DISPOSE_PREVIOUS, 1, 30, false, false},
    {30, 20, 10, 10, DISPOSAL_UNSPECIFIED, NO_TRANSPARENT_COLOR, 0, false, false},
};

// Shift 0 gives the global palette and shift 5 the frame's own, so one index differs between them.
// Values wrap in GifByteType; for example, index 15 with shift 5 gives red 320, stored as 64.
GifColorType GifColour(int index, int shift)
{
    return {GifByteType((index + shift) * 16), GifByteType(255 - index * 13), GifByteType(index * 7 + shift)};
}

// giflib's write callback appends the encoded bytes to the QByteArray given to EGifOpen as user
// data, and reports all of them as written.
int appendGif(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

// Allocated by giflib; AnimatedGif frees both palettes with GifFreeMapObject once the file is
// closed.
ColorMapObject *GifPalette(int shift)
{
    std::vector<GifColorType> colours;
    for (int i = 0; i < 16; ++i)
        colours.push_back(GifColour(i, shift));
    return GifMakeMapObject(16, colours.data());
}

// Sets version 89 for the graphics control extensions, then writes the screen with colour
// resolution 8, background index 3 and the global palette. Each frame follows as its extension,
// its image descriptor and its rows. The caller gets whatever the callback appended, ending with
// the bytes that EGifCloseFile writes.
QByteArray AnimatedGif(const std::vector<GifFrame> &frames)
{
    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, appendGif, &error);
    EGifSetGifVersion(gif, true);
    ColorMapObject *global = GifPalette(0);
    ColorMapObject *own = GifPalette(5);
    EGifPutScreenDesc(gif, kGifWidth, kGifHeight, 8, kGifBackground, global);
    int number = 0;
    for (const GifFrame &frame : frames) {
        // Fields in giflib's order: disposal, no user input, delay, transparent index.
        GraphicsControlBlock control{frame.disposal, false, frame.delay, frame.transparent};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced,
                         frame.ownPalette ? own : nullptr);
        // Interlaced rows are given in the order they are stored.
        QList<int> rows;
        // An interlaced frame takes rows from 0 in steps of 8, then from 4 by 8, from 2 by 4 and
        // from 1 by 2. For 15 rows that gives 0, 8, 4, 12, 2, 6, 10, 14, 1, 3 and on to 13.
        for (const auto &[start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
            for (int y = start; y < frame.height && frame.interlaced; y += step)
                rows << y;
        }
        // The frame's interlaced flag means exactly one of the two loops adds rows.
        for (int y = 0; y < frame.height && !frame.interlaced; ++y)
            rows << y;
        for (const int y : rows) {
            std::vector<GifPixelType> line(std::size_t(frame.width));
            for (int x = 0; x < frame.width; ++x)
                line[std::size_t(x)] = GifPixelType((x * 7 + y * 3 + number * 5 + x * y) % 16);
            EGifPutLine(gif, line.data(), frame.width);
        }
        ++number;
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(global);
    GifFreeMapObject(own);
    return bytes;
}

// The pixel expected for a palette entry, built from the same colour the palette stored.
pictures::Pixel GifPixel(int index, int shift)
{
    const GifColorType colour = GifColour(index, shift);
    return pictures::Rgb(colour.Red, colour.Green, colour.Blue);
}

} // namespace

class TestPictureDecoding : public QObject {
    Q_OBJECT

private slots:
    void templatePictures_data();
    void templatePictures();
    void madeUpPictures_data();
    void madeUpPictures();
    void gifFramesShowEachStep();
    void gifFrameLargerThanItsScreen();
    void limits_data();
    void limits();
    void unreadable_data();
    void unreadable();
    void fileNamedInCyrillic();
};

// One row per picture under the built template folder, named by its relative path. If none is
// found, a row with an empty path makes templatePictures fail rather than pass with nothing
// checked.
void TestPictureDecoding::templatePictures_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator files(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR),
                       {QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.jpg"),
                        QStringLiteral("*.jpeg"), QStringLiteral("*.gif")},
                       QDir::Files, QDirIterator::Subdirectories);
    int found = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QTest::newRow(qPrintable(QDir(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR)).relativeFilePath(path))) << path;
        ++found;
    }
    if (found == 0)
        QTest::newRow("no template pictures") << QString();
}

// The game reads every picture of the template folder as the editor shows it.
void TestPictureDecoding::templatePictures()
{
    QFETCH(QString, path);
    QVERIFY2(!path.isEmpty(), "the built template folder holds no pictures");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The decoder reads from the path while Qt reads the same bytes from memory.
    const pictures::Decoded decoded = pictures::ReadPictureFile(PathOf(path));
    QCOMPARE(QString::fromStdString(decoded.error), QString());
    const QList<QImage> qt = test::QtFrames(bytes);
    QCOMPARE(decoded.animation.frames.size(), std::size_t(qt.size()));
    QCOMPARE(decoded.animation.delaysMs.size(), decoded.animation.frames.size());
    // A .jpg suffix allows test::kJpegTolerance per channel; any other file must match exactly.
    const int tolerance = path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ? test::kJpegTolerance : 0;
    // The mismatch is computed a second time only to build the failure message.
    for (qsizetype i = 0; i < qt.size(); ++i)
        QVERIFY2(test::PictureMismatch(decoded.animation.frames[std::size_t(i)], qt[i], tolerance).isEmpty(),
                 qPrintable(QStringLiteral("frame %1: %2").arg(i).arg(
                     test::PictureMismatch(decoded.animation.frames[std::size_t(i)], qt[i], tolerance))));
}

void TestPictureDecoding::madeUpPictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("tolerance");

    QTest::newRow("bmp 1-bit") << IndexedBmp(1, 21, 5).bytes() << 0;
    QTest::newRow("bmp 4-bit") << IndexedBmp(4, 13, 6).bytes() << 0;
    QTest::newRow("bmp 8-bit") << IndexedBmp(8, 31, 7).bytes() << 0;
    // A palette of 20 colours, with indices recomputed to stay below 20, so there are fewer
    // entries than 8 bits can address.
    test::BmpFile shortPalette = IndexedBmp(8, 9, 4);
    shortPalette.palette = Palette(20);
    shortPalette.pixels = test::BmpRows(9, 4, 8, [](int x, int y) { return IndexAt(x, y, 20); });
    QTest::newRow("bmp 8-bit, 20 colours") << shortPalette.bytes() << 0;
    test::BmpFile core = IndexedBmp(8, 11, 3);
    core.headerBytes = 12;
    QTest::newRow("bmp 8-bit, oldest header") << core.bytes() << 0;
    // In BMP, compression 1 is RLE8 and 2 is RLE4, matching the streams Rle8Pixels and Rle4Pixels
    // give.
    QTest::newRow("bmp rle8") << test::BmpFile{.width = 9, .height = 4, .bits = 8, .compression = 1,
                                               .palette = Palette(256), .pixels = Rle8Pixels()}.bytes()
                              << 0;
    QTest::newRow("bmp rle4") << test::BmpFile{.width = 9, .height = 3, .bits = 4, .compression = 2,
                                               .palette = Palette(16), .pixels = Rle4Pixels()}.bytes()
                              << 0;
    // Sixteen bits with no compression is BMP's 5-5-5 layout, which Rgb555 fills.
    QTest::newRow("bmp 16-bit") << test::BmpFile{.width = 7, .height = 5, .bits = 16,
                                                 .pixels = test::BmpRows(7, 5, 16, Rgb555)}.bytes()
                                << 0;
    // Compression 3 reads the channels through the given masks, here 5-6-5; each value is cut to
    // 16 bits.
    QTest::newRow("bmp 16-bit 565") << test::BmpFile{.width = 7, .height = 5, .bits = 16, .compression = 3,
                                                     .masks = {0xf800, 0x07e0, 0x001f},
                                                     .pixels = test::BmpRows(7, 5, 16, [](int x, int y) {
                                                         return quint32(x * 9000 + y * 611) & 0xffff;
                                                     })}.bytes()
                                    << 0;
    // Red comes from x, green from y and blue from x^y, each below 256.
    const auto rgb = [](int x, int y) { return quint32(x * 37 % 256) << 16 | quint32(y * 59 % 256) << 8 | quint32((x ^ y) * 17 % 256); };
    QTest::newRow("bmp 24-bit") << test::BmpFile{.width = 5, .height = 6, .bits = 24,
                                                 .pixels = test::BmpRows(5, 6, 24, rgb)}.bytes()
                                << 0;
    // The same pixels stored with rows in top-down order instead of BMP's usual bottom-up order.
    QTest::newRow("bmp 24-bit top-down") << test::BmpFile{.width = 5, .height = 6, .bits = 24, .topDown = true,
                                                          .pixels = test::BmpRows(5, 6, 24, rgb)}.bytes()
                                         << 0;
    QTest::newRow("bmp 8-bit top-down") << [] {
        test::BmpFile bmp = IndexedBmp(8, 6, 5);
        bmp.topDown = true;
        return bmp.bytes();
    }() << 0;
    QTest::newRow("bmp 32-bit") << test::BmpFile{.width = 6, .height = 4, .bits = 32,
                                                 .pixels = test::BmpRows(6, 4, 32, rgb)}.bytes()
                                << 0;
    // Adds alpha stepping through 0, 85, 170 and 255 as x+y grows.
    const auto argb = [rgb](int x, int y) { return rgb(x, y) | quint32((x + y) % 4 * 85) << 24; };
    // The 108-byte header is the form of BMP header that carries an alpha mask.
    QTest::newRow("bmp 32-bit with alpha") << test::BmpFile{.width = 6, .height = 4, .bits = 32, .compression = 3,
                                                            .headerBytes = 108,
                                                            .masks = {0xff0000, 0xff00, 0xff, 0xff000000},
                                                            .pixels = test::BmpRows(6, 4, 32, argb)}.bytes()
                                           << 0;
    // The alpha mask has bits 31 and 24 set and none between, so the two pixels' top bytes test
    // how such a mask is scaled.
    QTest::newRow("bmp alpha mask with a gap") << test::BmpFile{.width = 2, .height = 1, .bits = 32, .compression = 3,
                                                                .headerBytes = 108,
                                                                .masks = {0xff0000, 0xff00, 0xff, 0x81000000},
                                                                .pixels = QByteArray::fromHex("0000ff80" "00ff0001")}.bytes()
                                               << 0;
    QTest::newRow("bmp by Qt") << Saved(Opaque(Pattern(13, 9)), "BMP") << 0;

    QTest::newRow("png with alpha") << Saved(Pattern(23, 17), "PNG") << 0;
    // Qt chooses the palette while converting, and the PNG then stores it.
    QImage indexed = Pattern(19, 11).convertToFormat(QImage::Format_Indexed8);
    QTest::newRow("png with a palette") << Saved(indexed, "PNG") << 0;
    QTest::newRow("png grey") << Saved(Pattern(9, 9).convertToFormat(QImage::Format_Grayscale8), "PNG") << 0;
    QTest::newRow("png opaque") << Saved(Opaque(Pattern(16, 16)), "PNG") << 0;

    // JPEG at quality 90, then at 75 written progressively; both compare within the JPEG
    // tolerance.
    QTest::newRow("jpeg") << Saved(Opaque(Pattern(41, 29)), "JPEG", 90) << test::kJpegTolerance;
    QTest::newRow("jpeg progressive") << Saved(Opaque(Pattern(40, 24)), "JPEG", 75, true) << test::kJpegTolerance;
    QTest::newRow("jpeg grey") << Saved(Pattern(17, 17).convertToFormat(QImage::Format_Grayscale8), "JPEG", 90)
                               << test::kJpegTolerance;

    QTest::newRow("gif animated") << AnimatedGif(kGifFrames) << 0;
    // The first frame covers only part of the screen, so the rest of the screen has nothing drawn
    // before it.
    QTest::newRow("gif first frame on part of the screen")
        << AnimatedGif({{5, 4, 20, 15, DISPOSE_BACKGROUND, NO_TRANSPARENT_COLOR, 10, false, false},
                        {0, 0, 12, 12, DISPOSE_DO_NOT, 2, 10, false, false}})
        << 0;
    // The same, with a transparent index in the first frame and an interlaced second frame.
    QTest::newRow("gif first frame on part of the screen, transparent")
        << AnimatedGif({{5, 4, 20, 15, DISPOSE_BACKGROUND, 4, 10, false, false},
                        {0, 0, 12, 12, DISPOSAL_UNSPECIFIED, NO_TRANSPARENT_COLOR, 10, true, false}})
        << 0;
    // A single-frame GIF of one colour over 3 × 2.
    QTest::newRow("gif one frame")
        << test::SolidFramesGif({qRgb(200, 30, 40)}, QSize(3, 2)) << 0;
}

// Pictures of every kind the editor lets a user pick read as Qt reads them.
void TestPictureDecoding::madeUpPictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, tolerance);
    // The name only appears in messages; a success leaves the error empty.
    const pictures::Decoded decoded = pictures::DecodePicture(Bytes(bytes), "картинка");
    QCOMPARE(QString::fromStdString(decoded.error), QString());
    const QList<QImage> qt = test::QtFrames(bytes);
    QVERIFY(!qt.isEmpty());
    QCOMPARE(decoded.animation.frames.size(), std::size_t(qt.size()));
    for (qsizetype i = 0; i < qt.size(); ++i) {
        int largest = 0;
        const QString mismatch = test::PictureMismatch(decoded.animation.frames[std::size_t(i)], qt[i], tolerance, &largest);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("frame %1: %2").arg(i).arg(mismatch)));
        // For lossy rows the largest channel difference is logged, showing how close it came to
        // the tolerance.
        if (tolerance > 0)
            qInfo("largest difference a channel: %d", largest);
    }
}

// Each frame is the whole picture as it shows at that step: a frame cleared shows the background
// in the next (the background colour of its palette, having no transparent colour), and a frame
// that asks to be undone leaves what showed before it.
void TestPictureDecoding::gifFramesShowEachStep()
{
    const QByteArray bytes = AnimatedGif(kGifFrames);
    const pictures::Decoded decoded = pictures::DecodePicture(Bytes(bytes));
    QCOMPARE(QString::fromStdString(decoded.error), QString());
    const std::vector<pictures::Picture> &frames = decoded.animation.frames;
    QCOMPARE(frames.size(), kGifFrames.size());
    // Delays of 10, 20, 30 and 0 hundredths come out in milliseconds.
    QCOMPARE(decoded.animation.delaysMs, (std::vector<int>{100, 200, 300, 0}));
    for (const pictures::Picture &frame : frames) {
        QCOMPARE(frame.width, kGifWidth);
        QCOMPARE(frame.height, kGifHeight);
    }
    // In the second frame's area, outside the third's: cleared after the second frame.
    QVERIFY(frames[1].at(20, 15) != GifPixel(kGifBackground, 5));
    QCOMPARE(frames[2].at(20, 15), GifPixel(kGifBackground, 5));
    // In the third frame's area, outside the second's: the first frame's pixel once more.
    QVERIFY(frames[2].at(2, 2) != frames[0].at(2, 2));
    QCOMPARE(frames[3].at(2, 2), frames[0].at(2, 2));
    // The first frame's transparent index shows nothing.
    QCOMPARE(frames[0].at(0, 0), pictures::kTransparent);
}

// A frame may claim any size up to 65535 × 65535 on a small screen: only the screen is painted,
// and nothing the size of the frame is made.
void TestPictureDecoding::gifFrameLargerThanItsScreen()
{
    const QByteArray bytes = QByteArray::fromHex("474946383961" "0400" "0400" "800000" "000000" "ff0000"
                                                 "2c" "0000" "0000" "60ea" "60ea" "00"
                                                 "02" "04" "0cc33005" "00" "3b");
    const pictures::Decoded decoded = pictures::DecodePicture(Bytes(bytes));
    QCOMPARE(QString::fromStdString(decoded.error), QString());
    QCOMPARE(decoded.animation.frames.size(), std::size_t(1));
    const pictures::Picture &frame = decoded.animation.frames.front();
    QCOMPARE(frame.width, 4);
    QCOMPARE(frame.height, 4);
    // Only the first row comes out red; the rest of the 4 × 4 screen stays transparent.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            QCOMPARE(frame.at(x, y), y == 0 ? pictures::Rgb(255, 0, 0) : pictures::kTransparent);
}

void TestPictureDecoding::limits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal");

    // 100 frames of 2000 × 2000 each pass the side limit but not the limit on all frames together.
    QTest::newRow("gif frames together too large")
        << test::PixelFramesGif({2000, 2000}, 100) << "кадр 2000 × 2000 точек, кадров 100.";
    // 4096 is the largest side allowed, so this row must decode, and its empty refusal expects no
    // error.
    QTest::newRow("gif at the largest side") << test::PixelFramesGif({4096, 1}, 2) << QString();
    QTest::newRow("gif screen too wide") << test::PixelFramesGif({4097, 1}, 1) << "кадр 4097 × 1 точек, кадров 1.";
    QTest::newRow("png too tall") << Saved(QImage(1, 4097, QImage::Format_RGB32), "PNG")
                                  << "кадр 1 × 4097 точек, кадров 1.";
    // Refused by its header, though no pixel follows it.
    QTest::newRow("bmp too wide") << test::BmpFile{.width = 5000, .height = 2, .bits = 24}.bytes()
                                  << "кадр 5000 × 2 точек, кадров 1.";
    QTest::newRow("jpeg too wide") << Saved(QImage(4100, 1, QImage::Format_RGB32), "JPEG")
                                   << "кадр 4100 × 1 точек, кадров 1.";
}

// The game and the editor refuse the same pictures with the same words.
void TestPictureDecoding::limits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    const QString name = QStringLiteral("Ресурсы/Текстура");
    // toStdString gives UTF-8, the same encoding the expected message is compared in.
    const pictures::Decoded decoded = pictures::DecodePicture(Bytes(bytes), name.toStdString());
    QString editorRefusal;
    // The editor's reader gets the same bytes. A refusal arrives as PictureTooLarge; when no
    // exception comes, editorRefusal stays empty, matching a decoder that accepts.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    try {
        ReadFramesWithinLimits(reader, name, std::numeric_limits<int>::max());
    } catch (const PictureTooLarge &error) {
        editorRefusal = error.message();
    }
    QCOMPARE(QString::fromStdString(decoded.error), editorRefusal);
    if (refusal.isEmpty()) {
        QVERIFY(!decoded.animation.frames.empty());
        return;
    }
    // The row's part is wrapped in the picture's name and the limits stated in words.
    QCOMPARE(QString::fromStdString(decoded.error),
             "Картинка \"" + name + "\" слишком велика: " + refusal
                 + " Можно не больше 4096 × 4096 точек в кадре и не больше 256 МБ на все кадры вместе.");
    QVERIFY(decoded.animation.frames.empty());
}

void TestPictureDecoding::unreadable_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray png = Saved(Pattern(8, 8), "PNG");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("text") << QByteArray("это не картинка");
    QTest::newRow("png cut short") << png.left(60);
    // A header with no pixel data after it.
    QTest::newRow("bmp without pixels") << test::BmpFile{.width = 4, .height = 4, .bits = 24}.bytes();
    // 7 bits per pixel is no BMP depth.
    QTest::newRow("bmp of no known depth") << test::BmpFile{.width = 4, .height = 4, .bits = 7,
                                                            .pixels = QByteArray(64, '\0')}.bytes();
    // RLE8 compression declared on a 4-bit image.
    QTest::newRow("bmp rle8 at 4 bits") << test::BmpFile{.width = 4, .height = 1, .bits = 4, .compression = 1,
                                                         .palette = Palette(16), .pixels = QByteArray::fromHex("0001")}.bytes();
    // A GIF with a screen but no frame.
    QTest::newRow("gif without a frame") << test::SolidFramesGif({}, QSize(4, 4));
    // A Huffman table counting 512 codes, which stb would read past its arrays.
    QByteArray tooManyCodes = Saved(Opaque(Pattern(8, 8)), "JPEG", 90);
    // Finds the first Huffman table marker. Offset 5 skips the two marker bytes, the two length
    // bytes and the class-and-identifier byte, reaching the 16 counts of codes per length. Sixteen
    // counts of 32 make the 512 codes.
    const qsizetype table = tooManyCodes.indexOf("\xff\xc4");
    QVERIFY(table > 0);
    for (int length = 0; length < 16; ++length)
        tooManyCodes[table + 5 + length] = char(0x20);
    QTest::newRow("jpeg with too many codes") << tooManyCodes;
}

// What is no picture, or a broken one, is reported by the file's name.
void TestPictureDecoding::unreadable()
{
    QFETCH(QByteArray, bytes);
    const pictures::Decoded decoded = pictures::DecodePicture(Bytes(bytes), "Ресурсы/Стена.bmp");
    // Every kind of failure gives the same message, naming the file as given, and leaves no
    // frames.
    QCOMPARE(QString::fromStdString(decoded.error), QStringLiteral("Не могу прочитать файл: Ресурсы/Стена.bmp"));
    QVERIFY(decoded.animation.frames.empty());
}

// A file in a Cyrillic folder is read, and one that is missing is reported by its whole path.
void TestPictureDecoding::fileNamedInCyrillic()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Папка/Картинка.png"));
    // Creates the Cyrillic folder under the temporary one before Qt saves into it.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(Pattern(5, 4).save(path, "PNG"));
    const pictures::Decoded decoded = pictures::ReadPictureFile(PathOf(path));
    QCOMPARE(QString::fromStdString(decoded.error), QString());
    // Compared with no tolerance, since PNG is lossless.
    QVERIFY(test::PictureMismatch(decoded.animation.frames.at(0), QImage(path), 0).isEmpty());

    const QString missing = folder.filePath(QStringLiteral("Папка/Нет.png"));
    // The message for the missing file carries the whole path as it was passed.
    QCOMPARE(QString::fromStdString(pictures::ReadPictureFile(PathOf(missing)).error),
             QStringLiteral("Не могу прочитать файл: ") + missing);
}

QTEST_MAIN(TestPictureDecoding)
#include "tst_picture_decoding.moc"
