#pragma once

#include <string>
#include <string_view>

namespace vornik::formats {

// Why the map name cannot name the map's files; empty when it can (FileNameFault over every file
// the map owns: its map file, its floor and ceiling textures, and its track in each sound
// extension). An entry of the list file that fails names no files.
std::string MapNameFault(std::string_view name);

} // namespace vornik::formats
