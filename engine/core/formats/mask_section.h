#pragma once

namespace vornik::formats {

class IniFile;

// What the game engine learns of an object's collision mask: its size and its middle, the halves
// cut down to whole pixels (33 gives 16). An empty mask measures 0 by 0.
struct MaskMeasure {
    int width = 0;
    int height = 0;
    int middleX = 0;
    int middleY = 0;
};

MaskMeasure MeasureMask(int width, int height);

// Section "mas" of the settings file: "wid", "hei", "xse", "yse", in this order.
void WriteMaskSection(const IniFile &settings, const MaskMeasure &measure);
// What the section holds; a missing key reads 0.
MaskMeasure ReadMaskSection(const IniFile &settings);

} // namespace vornik::formats
