#pragma once

#include "engine/core/pictures/picture.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vornik::pictures {

// The picture as a PNG file with its alpha; nothing for a null picture.
std::vector<std::uint8_t> EncodePng(const Picture &picture);
// Writes the PNG over the file; false when the picture is null or the file cannot be written whole.
bool WritePngFile(const Picture &picture, const std::filesystem::path &file);

} // namespace vornik::pictures
