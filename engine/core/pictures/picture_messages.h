#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts of picture failures, in UTF-8, as the editor and the game show them.
namespace vornik::pictures::messages {

std::string PictureTooLarge(std::string_view name, int width, int height, std::int64_t frames, int largestSide,
                            std::int64_t largestMegabytes);
// A file that cannot be read as a picture, or not at all.
std::string UnreadablePicture(std::string_view name);

} // namespace vornik::pictures::messages
