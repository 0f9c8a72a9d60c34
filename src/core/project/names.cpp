#include "core/project/names.h"

namespace vornik::names {

namespace f = formats::names;

QString iconTemplate(const QString &kind)
{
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
    QStringList pictures;
    for (const std::string_view picture : f::kMenuPictures)
        pictures << QString::fromUtf8(picture);
    return pictures;
}

} // namespace vornik::names
