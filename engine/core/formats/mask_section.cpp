/*
 * Measures an object's mask and moves that measure in and out of the settings file's mask section,
 * using the same four keys for writing and for reading.
 */
#include "engine/core/formats/mask_section.h"

#include "engine/core/formats/ini_file.h"

#include <string_view>

namespace vornik::formats {

namespace {
constexpr std::string_view kMaskSection = "mas";
constexpr std::string_view kWidthKey = "wid";
constexpr std::string_view kHeightKey = "hei";
constexpr std::string_view kMiddleXKey = "xse";
constexpr std::string_view kMiddleYKey = "yse";
} // namespace

MaskMeasure MeasureMask(int width, int height)
{
    // A zero or negative side gives the all-zero measure. Otherwise each middle is the side halved
    // with integer division: 33 by 20 gives a middle of 16, 10.
    if (width <= 0 || height <= 0)
        return {};
    return {width, height, width / 2, height / 2};
}

void WriteMaskSection(const IniFile &settings, const MaskMeasure &measure)
{
    settings.writeInteger(kMaskSection, kWidthKey, measure.width);
    settings.writeInteger(kMaskSection, kHeightKey, measure.height);
    settings.writeInteger(kMaskSection, kMiddleXKey, measure.middleX);
    settings.writeInteger(kMaskSection, kMiddleYKey, measure.middleY);
}

MaskMeasure ReadMaskSection(const IniFile &settings)
{
    // Each key falls back to 0 on its own, so a section that lacks one key still reads the other
    // three.
    return {settings.readInteger(kMaskSection, kWidthKey, 0), settings.readInteger(kMaskSection, kHeightKey, 0),
            settings.readInteger(kMaskSection, kMiddleXKey, 0), settings.readInteger(kMaskSection, kMiddleYKey, 0)};
}

} // namespace vornik::formats
