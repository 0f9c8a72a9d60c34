#include "fuzz_input.h"

#include "engine/core/assets/problem_log.h"
#include "engine/core/assets/texture.h"

#include "engine/core/pictures/decode.h"
#include "engine/core/pictures/draw.h"
#include "engine/core/pictures/picture_limits.h"

#include "core/error/vornik_error.h"
#include "core/objects/gif_animation.h"
#include "core/objects/picture_file.h"

using namespace vornik;

namespace {

// The game's own reader: a picture read has frames of one size within the limits, a delay each,
// and no colour in a fully transparent pixel; each frame draws scaled either way.
void DecodeWithoutToolkit(const uint8_t *data, size_t size)
{
    const pictures::Decoded decoded = pictures::DecodePicture(std::span(data, size), "picture");
    const pictures::Animation &animation = decoded.animation;
    fuzz::Check(decoded.error.empty() != animation.frames.empty(), "a picture is read or has its error");
    fuzz::Check(animation.delaysMs.size() == animation.frames.size(), "every frame has its delay");
    for (const pictures::Picture &frame : animation.frames) {
        fuzz::Check(frame.width > 0 && frame.height > 0 && frame.width <= pictures::kLargestPictureSide
                        && frame.height <= pictures::kLargestPictureSide,
                    "a frame's sides are within the limits");
        fuzz::Check(frame.pixels.size() == std::size_t(frame.width) * std::size_t(frame.height),
                    "a frame holds its pixels");
        fuzz::Check(frame.width == animation.frames.front().width && frame.height == animation.frames.front().height,
                    "every frame has the first one's size");
        for (const pictures::Pixel pixel : frame.pixels)
            fuzz::Check(pictures::AlphaOf(pixel) != 0 || pixel == pictures::kTransparent,
                        "a fully transparent pixel has no colour");
    }
    if (animation.frames.empty())
        return;
    pictures::Picture target(7, 5);
    pictures::DrawPicture(target, {-1, 1, 9, 3}, animation.frames.front(), pictures::Scaling::Smooth, 0.5);
    pictures::DrawPicture(target, {2, -2, 3, 11}, animation.frames.back(), pictures::Scaling::Nearest);
}

} // namespace

// A picture of an object folder read by each path the project's pictures take: the editors'
// picture and animated-GIF readers, the engine's textures, animations and whole pictures, and the
// game's own reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    DecodeWithoutToolkit(data, size);
    const QString path = fuzz::WriteInput(fuzz::InputBytes(data, size), QStringLiteral("picture"));
    try {
        ReadPicture(path);
    } catch (const VornikError &) {
    }
    try {
        const GifAnimation animation = ReadGifAnimation(path);
        fuzz::Check(!animation.frames.isEmpty(), "an animation read has frames");
    } catch (const VornikError &) {
    }
    engine::ProblemLog problems;
    const std::string file = path.toStdString();
    const engine::Texture texture = engine::LoadTexture(file, problems);
    fuzz::Check(!texture.isNull(), "a texture is the picture or the missing texture");
    for (const engine::Texture &frame : engine::LoadAnimation(file, problems))
        fuzz::Check(!frame.isNull(), "every frame of an animation is a texture");
    engine::LoadPicture(file, problems);
    return 0;
}
