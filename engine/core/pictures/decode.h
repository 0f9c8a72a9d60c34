#pragma once

#include "engine/core/pictures/picture.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornik::pictures {

struct Animation {
    std::vector<Picture> frames;
    std::vector<int> delaysMs;      // one a frame
};

struct Decoded {
    Animation animation;
    std::string error;              // in Russian, empty when the picture was read
};

// Reads a picture by what its bytes hold: BMP, PNG, JPEG or GIF. A GIF gives every frame as it
// shows at that step, the others one frame. A picture beyond the limits of picture_limits.h is
// refused before it is decoded; the errors name the picture `name`.
Decoded DecodePicture(std::span<const std::uint8_t> bytes, std::string_view name = {});
// The same for a file; its errors name the file.
Decoded ReadPictureFile(const std::filesystem::path &file);

} // namespace vornik::pictures
