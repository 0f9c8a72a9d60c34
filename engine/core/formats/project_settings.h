#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The data side of the project settings file "Игра.fps" (ProjectSettingsPath). The editor touches
// only the keys named here; every other key of the file stays as the template had it.
namespace vornik::formats {

class IniFile;

// One author field: its key in section "globalnie" and the caption of its field in the options window.
struct AuthorField {
    std::string_view key;
    std::string_view caption;
};

inline constexpr std::size_t kAuthorFieldCount = 7;
using AuthorData = std::array<std::string, kAuthorFieldCount>;

// The seven author fields in the order they are read and written.
const std::array<AuthorField, kAuthorFieldCount> &AuthorFields();

// The seven values in the order of AuthorFields(); a missing file, section or key reads empty.
AuthorData ReadAuthorData(const IniFile &settings);
// Writes the seven values in the order of AuthorFields(), each exactly as given. A write the system
// refuses stops with "Unable to write to ..."; the keys written before it stay written.
void WriteAuthorData(const IniFile &settings, const AuthorData &values);

// The level the game engine starts: 0 the whole game, n the n-th map of the map list.
void WriteTestLevel(const IniFile &settings, int level);
// The level last written; 0 when the file, the section or the key is missing.
int ReadTestLevel(const IniFile &settings);

} // namespace vornik::formats
