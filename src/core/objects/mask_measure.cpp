#include "core/objects/mask_measure.h"

#include "core/ini/ini_file.h"

namespace vornik {

namespace {
const QString kMaskSection = QStringLiteral("mas");
const QString kWidthKey = QStringLiteral("wid");
const QString kHeightKey = QStringLiteral("hei");
const QString kMiddleXKey = QStringLiteral("xse");
const QString kMiddleYKey = QStringLiteral("yse");
} // namespace

MaskMeasure MeasureMask(const QImage &mask)
{
    if (mask.isNull())
        return {};
    return {mask.width(), mask.height(), mask.width() / 2, mask.height() / 2};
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
    return {settings.readInteger(kMaskSection, kWidthKey, 0), settings.readInteger(kMaskSection, kHeightKey, 0),
            settings.readInteger(kMaskSection, kMiddleXKey, 0), settings.readInteger(kMaskSection, kMiddleYKey, 0)};
}

} // namespace vornik
