#pragma once

#include <string>
#include <string_view>

// The kind tag "[" + kind word + "]" + object name names an object everywhere:
// in the object tree, on the canvas and in map files. Every character the rules look at is ASCII,
// so they work on UTF-8 and on Windows-1251 bytes alike.
namespace vornik::formats {

// The kind word and the object name of a tag; both empty for a text that is no tag (neither
// begins with "[" nor holds a "]"). TABs are not part of either.
std::string KindOfTag(std::string_view text);
std::string NameOfTag(std::string_view text);
// The kind word of a category line of the object tree; empty for any other text.
std::string_view KindOfCategory(std::string_view category);
// The name without spaces, "\", "/" and TABs.
std::string CleanObjectName(std::string_view text);

// "[" + kind + "]", the prefix of every tag of that kind.
std::string KindPrefix(std::string_view kind);
std::string MakeTag(std::string_view kind, std::string_view name);

} // namespace vornik::formats
