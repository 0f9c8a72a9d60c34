#include "engine/core/assets/texture.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/problem_log.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/pictures/decode.h"

#include <filesystem>

namespace vornik::engine {

namespace {

constexpr int kCheckerSize = 64;
constexpr int kCheckerSquare = 16;

// Every frame of the picture; none after a report when the file is missing or cannot be read (a
// picture too large to decode is reported with the reason that names the limits).
std::vector<pictures::Picture> readReported(const std::string &path, ProblemLog &problems)
{
    const std::filesystem::path file = formats::PathFromUtf8(path);
    if (!std::filesystem::exists(file)) {
        problems.report(messages::missingFile(path));
        return {};
    }
    pictures::Decoded decoded = pictures::ReadPictureFile(file);
    if (!decoded.error.empty()) {
        problems.report(decoded.error);
        return {};
    }
    return std::move(decoded.animation.frames);
}

} // namespace

Texture::Texture(pictures::Picture picture) : m_picture(std::move(picture)), m_opaqueRows(std::size_t(m_picture.width))
{
    for (int x = 0; x < width(); ++x) {
        Span &span = m_opaqueRows[std::size_t(x)];
        for (int y = 0; y < height(); ++y) {
            if (pictures::AlphaOf(texel(x, y)) < kOpaqueAlpha)
                continue;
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

Texture LoadTexture(const std::string &path, ProblemLog &problems)
{
    std::vector<pictures::Picture> frames = readReported(path, problems);
    return frames.empty() ? MissingTexture() : Texture(std::move(frames.front()));
}

std::vector<Texture> LoadAnimation(const std::string &path, ProblemLog &problems)
{
    std::vector<pictures::Picture> pictures = readReported(path, problems);
    if (pictures.empty())
        return {MissingTexture()};
    std::vector<Texture> frames;
    for (pictures::Picture &frame : pictures)
        frames.emplace_back(std::move(frame));
    return frames;
}

pictures::Picture LoadPicture(const std::string &path, ProblemLog &problems)
{
    std::vector<pictures::Picture> frames = readReported(path, problems);
    return frames.empty() ? pictures::Picture() : std::move(frames.front());
}

} // namespace vornik::engine
