/*
 * Reads project pictures and GIF animations through the core's readers, turns them into the game's
 * pixels and wraps them as textures. Each failure is reported to the problem log and, for
 * textures, replaced by a magenta checker, so the renderer always gets something to draw. Building
 * a texture scans every column once to find the rows it must draw, and the renderer asks for them
 * with opaqueRows.
 */
#include "engine/core/assets/texture.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/problem_log.h"
#include "engine/core/assets/toolkit_picture.h"

#include "core/error/vornik_error.h"
#include "core/objects/gif_animation.h"
#include "core/objects/picture_file.h"
#include "core/objects/picture_limits.h"

#include <QFileInfo>

namespace vornik::engine {

namespace {

// A 64 by 64 picture in 16-texel squares, four squares to a side.
constexpr int kCheckerSize = 64;
constexpr int kCheckerSquare = 16;

// Reads with the core reader, turning a missing file and a failure into the engine's reports; a
// picture too large to decode is reported with the core's reason, which names the limits.
template <typename Read>
auto readReported(const QString &path, ProblemLog &problems, Read read) -> std::optional<decltype(read())>
{
    // Checked first so a missing file gets its own message instead of the unreadable-file one.
    if (!QFileInfo::exists(path)) {
        problems.report(messages::missingFile(path));
        return std::nullopt;
    }
    try {
        return read();
    } catch (const PictureTooLarge &error) {
        problems.report(error.message());
        return std::nullopt;
    } catch (const VornikError &) {
        problems.report(messages::unreadableFile(path));
        return std::nullopt;
    }
}

} // namespace

Texture::Texture(pictures::Picture picture) : m_picture(std::move(picture)), m_opaqueRows(std::size_t(m_picture.width))
{
    // Each column is scanned top to bottom, keeping its first drawn row and the row just past its
    // last.
    for (int x = 0; x < width(); ++x) {
        Span &span = m_opaqueRows[std::size_t(x)];
        for (int y = 0; y < height(); ++y) {
            if (pictures::AlphaOf(texel(x, y)) < kOpaqueAlpha)
                continue;
            // An end of 0 means no drawn texel yet, since it is at least 1 once one is found:
            // drawn texels at rows 3 and 7 give first 3 and end 8, with the clear rows between
            // them included.
            if (span.end == 0)
                span.first = y;
            span.end = y + 1;
        }
    }
}

Texture MissingTexture()
{
    pictures::Picture checker(kCheckerSize, kCheckerSize);
    for (int y = 0; y < kCheckerSize; ++y)
        for (int x = 0; x < kCheckerSize; ++x)
            if ((x / kCheckerSquare + y / kCheckerSquare) % 2 != 0)
                checker.row(y)[x] = pictures::Rgb(255, 0, 255);
    return Texture(std::move(checker));
}

Texture LoadTexture(const QString &path, ProblemLog &problems)
{
    const std::optional<QImage> picture = readReported(path, problems, [&] { return ReadPicture(path); });
    return picture ? Texture(PictureOfImage(*picture)) : MissingTexture();
}

std::vector<Texture> LoadAnimation(const QString &path, ProblemLog &problems)
{
    const std::optional<GifAnimation> animation = readReported(path, problems, [&] { return ReadGifAnimation(path); });
    if (!animation)
        return {MissingTexture()};
    std::vector<Texture> frames;
    for (const QImage &frame : animation->frames)
        frames.emplace_back(PictureOfImage(frame));
    return frames;
}

QImage LoadImage(const QString &path, ProblemLog &problems)
{
    // A failed read gives a null image; LoadPicture turns it into a zero-sized picture.
    return readReported(path, problems, [&] { return ReadPicture(path); }).value_or(QImage());
}

pictures::Picture LoadPicture(const QString &path, ProblemLog &problems)
{
    return PictureOfImage(LoadImage(path, problems));
}

} // namespace vornik::engine
