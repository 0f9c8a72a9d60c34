/*
 * Encodes a picture in memory as an 8-bit RGBA PNG through stb_image_write, and writes that
 * encoding to a file. EncodePng unpacks each Pixel into four bytes, hands them to stb, and
 * collects stb's output through Append. WritePngFile takes an empty encoding as failure.
 */
#include "engine/core/pictures/png_writer.h"

#include <stb_image_write.h>

#include <fstream>

namespace vornik::pictures {

namespace {

constexpr int kChannels = 4;

// stb calls this with each piece of the encoded file in order; context is the output vector, so
// the pieces are appended one after another.
void Append(void *context, void *data, int size)
{
    auto *bytes = static_cast<std::vector<std::uint8_t> *>(context);
    const auto *from = static_cast<const std::uint8_t *>(data);
    bytes->insert(bytes->end(), from, from + size);
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Picture &picture)
{
    if (picture.isNull())
        return {};
    std::vector<std::uint8_t> rgba;
    rgba.reserve(picture.pixels.size() * kChannels);
    for (const Pixel pixel : picture.pixels) {
        rgba.push_back(std::uint8_t(RedOf(pixel)));
        rgba.push_back(std::uint8_t(GreenOf(pixel)));
        rgba.push_back(std::uint8_t(BlueOf(pixel)));
        rgba.push_back(std::uint8_t(AlphaOf(pixel)));
    }
    std::vector<std::uint8_t> png;
    // The stride is one row of the packed buffer. stb returns 0 when it fails, and that is
    // reported as an empty vector.
    if (stbi_write_png_to_func(Append, &png, picture.width, picture.height, kChannels, rgba.data(),
                               picture.width * kChannels)
        == 0)
        return {};
    return png;
}

bool WritePngFile(const Picture &picture, const std::filesystem::path &file)
{
    const std::vector<std::uint8_t> png = EncodePng(picture);
    if (png.empty())
        return false;
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char *>(png.data()), std::streamsize(png.size()));
    stream.close();
    // close() flushes, so checking fail() after it also catches a failed flush. A file that could
    // not be opened leaves the write doing nothing and the failbit set.
    return !stream.fail();
}

} // namespace vornik::pictures
