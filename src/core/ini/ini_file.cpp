#include "core/ini/ini_file.h"

#include "core/text/formats_bridge.h"
#include "core/text/replacing_write.h"
#include "engine/core/formats/ini_file.h"

namespace vornik {

namespace {

formats::IniFile rulesOf(const QString &path)
{
    return formats::IniFile(FormatsPath(path), InstalledWriteFault());
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return TextOfUtf8(rulesOf(m_path).readString(Utf8OfText(section), Utf8OfText(key), Utf8OfText(defaultValue)));
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return rulesOf(m_path).readInteger(Utf8OfText(section), Utf8OfText(key), defaultValue);
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    CallFormats([&] { rulesOf(m_path).writeString(Utf8OfText(section), Utf8OfText(key), Utf8OfText(value)); });
}

void IniFile::writeInteger(const QString &section, const QString &key, int value) const
{
    CallFormats([&] { rulesOf(m_path).writeInteger(Utf8OfText(section), Utf8OfText(key), value); });
}

} // namespace vornik
