#pragma once

#include "engine/core/formats/mask_section.h"

#include <QImage>

namespace vornik {

class IniFile;

using formats::MaskMeasure;

MaskMeasure MeasureMask(const QImage &mask);

// The mask section of the settings file, by the rules of formats::WriteMaskSection / ReadMaskSection.
void WriteMaskSection(const IniFile &settings, const MaskMeasure &measure);
MaskMeasure ReadMaskSection(const IniFile &settings);

} // namespace vornik
