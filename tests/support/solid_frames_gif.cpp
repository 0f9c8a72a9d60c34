/*
 * Builds animated GIF bytes by hand. Header writes the logical screen, a four-entry global palette
 * and the looping extension. AppendFrame adds one frame of a given size in which every pixel takes
 * one palette index, and a closing byte ends the file. FrameData emits a clear code before each
 * pixel's colour code, so the LZW table stays at its start and codes keep three bits. CodePacker
 * packs those codes low bit first, and FrameData splits the bytes into length-prefixed sub-blocks.
 * SolidFramesGif gives frame n palette index n, so frame n shows frameColours[n].
 */
#include "support/solid_frames_gif.h"

#include <QtGlobal>

namespace vornik::test {

namespace {

// Codes of a palette of four colours: the smallest code size is 2, so codes take 3 bits, the
// clear code is 4 and the end code 5. A clear code before every pixel keeps the code table from
// growing, so the codes never change width.
constexpr int kMinimumCodeSize = 2;
constexpr int kCodeBits = kMinimumCodeSize + 1;
constexpr int kClearCode = 1 << kMinimumCodeSize;
constexpr int kEndCode = kClearCode + 1;
constexpr int kPaletteSize = 4;
constexpr int kDelayCentiseconds = 10;

// Writes the low byte first: 2000 becomes 0xd0 then 0x07.
void AppendWord(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xff));
    bytes.append(char((value >> 8) & 0xff));
}

class CodePacker {
public:
    void add(int code)
    {
        // Each code goes in above the bits still pending. After the clear code 4 and colour 1,
        // m_buffer is 12 with 6 bits. The next clear code makes it 268 with 9 bits, so byte 12
        // goes out and 1 stays with 1 bit.
        m_buffer |= code << m_bits;
        m_bits += kCodeBits;
        while (m_bits >= 8) {
            m_bytes.append(char(m_buffer & 0xff));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish()
    {
        // The last partial byte is padded with zero bits.
        if (m_bits > 0)
            m_bytes.append(char(m_buffer & 0xff));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    int m_buffer = 0;
    int m_bits = 0;
};

QByteArray FrameData(int colourIndex, int pixelCount)
{
    CodePacker packer;
    for (int i = 0; i < pixelCount; ++i) {
        packer.add(kClearCode);
        packer.add(colourIndex);
    }
    packer.add(kEndCode);
    const QByteArray codes = packer.finish();
    QByteArray blocks;
    // A sub-block holds at most 255 bytes after its length byte, and the empty block appended
    // after the loop ends the data. One pixel makes three codes, which is nine bits or two bytes.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        blocks.append(char(block.size()));
        blocks.append(block);
    }
    blocks.append('\0');
    return blocks;
}

QByteArray Header(QSize screen, const QList<QRgb> &colours)
{
    QByteArray gif("GIF89a");
    AppendWord(gif, screen.width());
    AppendWord(gif, screen.height());
    gif.append(char(0x81)); // a global palette of four colours
    gif.append('\0');       // background colour
    gif.append('\0');       // pixel aspect
    for (int i = 0; i < kPaletteSize; ++i) {
        // Palette entries past the given colours are black.
        const QRgb colour = colours.value(i, qRgb(0, 0, 0));
        gif.append(char(qRed(colour)));
        gif.append(char(qGreen(colour)));
        gif.append(char(qBlue(colour)));
    }
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop forever
    return gif;
}

void AppendFrame(QByteArray &gif, QSize size, int colourIndex)
{
    gif.append("\x21\xf9\x04\x00", 4); // graphic control: no transparency
    AppendWord(gif, kDelayCentiseconds);
    gif.append("\x00\x00", 2);
    gif.append('\x2c');
    AppendWord(gif, 0);
    AppendWord(gif, 0);
    AppendWord(gif, size.width());
    AppendWord(gif, size.height());
    gif.append('\0');
    // This must match kMinimumCodeSize, which fixes the clear and end codes FrameData uses.
    gif.append(char(kMinimumCodeSize));
    gif.append(FrameData(colourIndex, size.width() * size.height()));
}

} // namespace

QByteArray SolidFramesGif(const QList<QRgb> &frameColours, QSize size)
{
    Q_ASSERT(frameColours.size() <= kPaletteSize);
    QByteArray gif = Header(size, frameColours);
    for (int frame = 0; frame < frameColours.size(); ++frame)
        AppendFrame(gif, size, frame);
    gif.append('\x3b');
    return gif;
}

QByteArray PixelFramesGif(QSize screen, int frames)
{
    QByteArray gif = Header(screen, {qRgb(255, 255, 255)});
    for (int frame = 0; frame < frames; ++frame)
        AppendFrame(gif, QSize(1, 1), 0);
    gif.append('\x3b');
    return gif;
}

} // namespace vornik::test
