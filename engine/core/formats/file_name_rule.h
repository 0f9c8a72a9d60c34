#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vornik::formats {

// The longest file or folder name the file systems take, in the bytes they store it in.
inline constexpr int kLongestFileNameBytes = 255;

// Why the name cannot name a file or folder inside the project folder; empty when it can. Names
// come typed in and from list and map files that anyone can edit, so one rule serves them all: no
// "/" or "\", not "." or "..", no NUL or other control character, every character in
// Windows-1251, and each of the files named after it (the name itself when none are given) within
// the file system's name length, counted in UTF-8 bytes. The empty name breaks none of these:
// whether it is allowed is the caller's choice.
std::string FileNameFault(std::string_view name, std::span<const std::string> fileNames = {});

// The part of FileNameFault that keeps a path where it is meant to be: the separators, "." and
// "..", and the control characters (a NUL ends the name early on its way to the file system).
std::string StrayingNameFault(std::string_view name);

} // namespace vornik::formats
