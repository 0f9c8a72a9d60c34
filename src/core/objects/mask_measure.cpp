/*
 * Bridges a mask picture's size and the mask section of the settings file to the formats layer,
 * which holds the rules.
 */
#include "core/objects/mask_measure.h"

#include "core/ini/ini_file.h"
#include "core/text/formats_bridge.h"

namespace vornik {

MaskMeasure MeasureMask(const QImage &mask)
{
    // A null image gives a default-constructed MaskMeasure without its size being consulted.
    return mask.isNull() ? MaskMeasure() : formats::MeasureMask(mask.width(), mask.height());
}

void WriteMaskSection(const IniFile &settings, const MaskMeasure &measure)
{
    CallFormats([&] { formats::WriteMaskSection(settings.rules(), measure); });
}

MaskMeasure ReadMaskSection(const IniFile &settings)
{
    return formats::ReadMaskSection(settings.rules());
}

} // namespace vornik
