#include "engine/core/formats/text_case.h"

#include "engine/core/formats/utf8.h"

namespace vornik::formats {

char32_t FoldCase(char32_t c)
{
    const bool latin1Capital = c >= 0x00C0 && c <= 0x00DE && c != 0x00D7;
    if ((c >= 'A' && c <= 'Z') || latin1Capital)
        return c + 0x20;
    if (c == 0x00B5) // the micro sign folds to the Greek small mu
        return 0x03BC;
    if (c >= 0x0400 && c <= 0x040F) // Ѐ to Џ
        return c + 0x50;
    if (c >= 0x0410 && c <= 0x042F) // А to Я
        return c + 0x20;
    const bool pairedCyrillic = (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF);
    if (pairedCyrillic && c % 2 == 0) // Ґ and its kin: the capital comes first, the small one next
        return c + 1;
    return c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    std::size_t atA = 0;
    std::size_t atB = 0;
    while (atA < a.size() && atB < b.size()) {
        if (FoldCase(NextCodePoint(a, atA)) != FoldCase(NextCodePoint(b, atB)))
            return false;
    }
    return atA == a.size() && atB == b.size();
}

} // namespace vornik::formats
