/*
 * Takes "[kind]name" tags apart and builds them. TABs are stripped first, and the split points are
 * the first character and the first "]".
 */
#include "engine/core/formats/kind_tag.h"

#include "engine/core/formats/kinds.h"
#include "engine/core/formats/utf8.h"

#include <algorithm>

namespace vornik::formats {

namespace {

std::string without(std::string_view text, std::string_view removed)
{
    std::string result;
    result.reserve(text.size());
    // Bytes are dropped one at a time. This works because every removed character is ASCII, and no
    // byte of a multi-byte UTF-8 character matches one.
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [removed](char c) { return removed.find(c) == std::string_view::npos; });
    return result;
}

// A text is a tag when it begins with "[" or holds a "]" anywhere.
bool looksLikeTag(std::string_view text)
{
    return text.starts_with('[') || text.find(']') != std::string_view::npos;
}

} // namespace

std::string KindOfTag(std::string_view text)
{
    const std::string clean = without(text, "\t");
    if (!looksLikeTag(clean))
        return {};
    // The kind starts after the first character, "[" or whatever stands in its place.
    std::size_t first = 0;
    // Skipping a whole code point stops a multi-byte first character from leaving part of itself
    // in the kind.
    NextCodePoint(clean, first);
    const std::string_view rest = std::string_view(clean).substr(first);
    // "[enemy]Bob" gives "enemy"; "x]Bob" gives an empty kind and the name "Bob".
    return std::string(rest.substr(0, rest.find(']')));
}

std::string NameOfTag(std::string_view text)
{
    const std::string clean = without(text, "\t");
    if (!looksLikeTag(clean))
        return {};
    const std::size_t close = clean.find(']');
    return close == std::string::npos ? clean : clean.substr(close + 1);
}

std::string_view KindOfCategory(std::string_view category)
{
    for (const KindInfo &info : Kinds()) {
        if (info.category == category)
            return info.kind;
    }
    return {};
}

std::string CleanObjectName(std::string_view text)
{
    return without(text, " \\/\t");
}

std::string KindPrefix(std::string_view kind)
{
    return '[' + std::string(kind) + ']';
}

std::string MakeTag(std::string_view kind, std::string_view name)
{
    // MakeTag("enemy", "Bob") is "[enemy]Bob". KindOfTag and NameOfTag split it back as long as
    // the kind holds no "]".
    return KindPrefix(kind) + std::string(name);
}

} // namespace vornik::formats
