#include "engine/core/assets/texture.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/problem_log.h"

#include "core/error/vornik_error.h"
#include "core/objects/gif_animation.h"
#include "core/objects/picture_file.h"
#include "core/objects/picture_limits.h"

#include <QFileInfo>

namespace vornik::engine {

namespace {

constexpr int kCheckerSize = 64;
constexpr int kCheckerSquare = 16;

// Reads with the core reader, turning a missing file and a failure into the engine's reports; a
// picture too large to decode is reported with the core's reason, which names the limits.
template <typename Read>
auto readReported(const QString &path, ProblemLog &problems, Read read) -> std::optional<decltype(read())>
{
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

Texture::Texture(const QImage &picture)
    : m_image(picture.convertToFormat(QImage::Format_ARGB32))
    , m_texels(m_image.isNull() ? nullptr : reinterpret_cast<const QRgb *>(m_image.constBits()))
    , m_width(m_image.width())
    , m_height(m_image.height())
    , m_opaqueRows(std::size_t(m_width))
{
    for (int x = 0; x < m_width; ++x) {
        Span &span = m_opaqueRows[std::size_t(x)];
        for (int y = 0; y < m_height; ++y) {
            if (qAlpha(texel(x, y)) < kOpaqueAlpha)
                continue;
            if (span.end == 0)
                span.first = y;
            span.end = y + 1;
        }
    }
}

Texture MissingTexture()
{
    QImage checker(kCheckerSize, kCheckerSize, QImage::Format_ARGB32);
    for (int y = 0; y < kCheckerSize; ++y)
        for (int x = 0; x < kCheckerSize; ++x)
            checker.setPixel(x, y, ((x / kCheckerSquare + y / kCheckerSquare) % 2) != 0 ? qRgb(255, 0, 255) : qRgb(0, 0, 0));
    return Texture(checker);
}

Texture LoadTexture(const QString &path, ProblemLog &problems)
{
    const std::optional<QImage> picture = readReported(path, problems, [&] { return ReadPicture(path); });
    return picture ? Texture(*picture) : MissingTexture();
}

std::vector<Texture> LoadAnimation(const QString &path, ProblemLog &problems)
{
    const std::optional<GifAnimation> animation = readReported(path, problems, [&] { return ReadGifAnimation(path); });
    if (!animation)
        return {MissingTexture()};
    std::vector<Texture> frames;
    for (const QImage &frame : animation->frames)
        frames.emplace_back(frame);
    return frames;
}

QImage LoadPicture(const QString &path, ProblemLog &problems)
{
    return readReported(path, problems, [&] { return ReadPicture(path); }).value_or(QImage());
}

} // namespace vornik::engine
