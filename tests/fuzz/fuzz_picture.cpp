#include "fuzz_input.h"

#include "engine/core/assets/problem_log.h"
#include "engine/core/assets/texture.h"

#include "core/error/vornik_error.h"
#include "core/objects/gif_animation.h"
#include "core/objects/picture_file.h"

using namespace vornik;

// A picture of an object folder read by each path the project's pictures take: the editors'
// picture and animated-GIF readers, and the engine's textures, animations and whole pictures.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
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
    const engine::Texture texture = engine::LoadTexture(path, problems);
    fuzz::Check(!texture.isNull(), "a texture is the picture or the missing texture");
    for (const engine::Texture &frame : engine::LoadAnimation(path, problems))
        fuzz::Check(!frame.isNull(), "every frame of an animation is a texture");
    engine::LoadPicture(path, problems);
    return 0;
}
