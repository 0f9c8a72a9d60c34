/*
 * Forms the per-kind template, weapon picture and weapon sound names through formats::names,
 * converting between QString and the engine's std::string.
 */
#include "core/project/names.h"

#include "core/text/formats_bridge.h"

namespace vornik::names {

namespace f = formats::names;

QString iconTemplate(const QString &kind)
{
    // toStdString gives UTF-8 and fromStdString reads it back as UTF-8, so Cyrillic kind words
    // survive both ways.
    return QString::fromStdString(f::iconTemplate(kind.toStdString()));
}

QString maskTemplate(const QString &kind)
{
    return QString::fromStdString(f::maskTemplate(kind.toStdString()));
}

QString settingsTemplate(const QString &kind)
{
    return QString::fromStdString(f::settingsTemplate(kind.toStdString()));
}

QString weaponPicture(int weapon, int picture)
{
    return QString::fromStdString(f::weaponPicture(weapon, picture));
}

QString weaponSound(int weapon)
{
    return QString::fromStdString(f::weaponSound(weapon));
}

QStringList menuPictures()
{
    return TextsOfUtf8(f::kMenuPictures);
}

} // namespace vornik::names
