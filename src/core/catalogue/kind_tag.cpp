/*
 * Qt-facing wrappers over the formats functions of the same names: each converts its QString to
 * std::string, calls the engine function and converts the result back, so editor and engine split
 * tags by the same code.
 */
#include "core/catalogue/kind_tag.h"

#include "engine/core/formats/kind_tag.h"

namespace vornik {

QString KindOfTag(const QString &text)
{
    return QString::fromStdString(formats::KindOfTag(text.toStdString()));
}

QString NameOfTag(const QString &text)
{
    return QString::fromStdString(formats::NameOfTag(text.toStdString()));
}

QString KindOfCategory(const QString &category)
{
    return QString::fromUtf8(formats::KindOfCategory(category.toStdString()));
}

QString CleanObjectName(const QString &text)
{
    return QString::fromStdString(formats::CleanObjectName(text.toStdString()));
}

QString KindPrefix(const QString &kind)
{
    return QString::fromStdString(formats::KindPrefix(kind.toStdString()));
}

QString MakeTag(const QString &kind, const QString &name)
{
    return QString::fromStdString(formats::MakeTag(kind.toStdString(), name.toStdString()));
}

} // namespace vornik
