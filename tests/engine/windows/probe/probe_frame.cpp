/*
 * Fills a 640 by 480 picture with an 8 by 8 grid of blocks and, given a font, writes one text line
 * near its middle.
 */
#include "probe_frame.h"

#include "engine/core/pictures/draw.h"

namespace vornik::test {

pictures::Picture ProbeFrame(const pictures::Font *font)
{
    constexpr int kWidth = 640;
    constexpr int kHeight = 480;
    pictures::Picture frame(kWidth, kHeight);
    // Red rises 32 a column, green 32 a row, blue alternates chessboard-fashion: column 1, row 0
    // is 32,0,0xe0.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            pictures::Fill(frame, {column * 80, row * 60, 80, 60},
                           pictures::Rgb(column * 32, row * 32, (column + row) % 2 ? 0xe0 : 0x20));
    if (font != nullptr)
        font->draw(frame, 20, 236, "Проба окна: ЁЖЩ ёжщ 0123", 24, pictures::Rgb(255, 255, 255));
    return frame;
}

} // namespace vornik::test
