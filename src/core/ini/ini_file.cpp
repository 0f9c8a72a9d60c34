/*
 * Adapts the formats-layer INI reader and writer to QString. Each call builds a fresh
 * formats::IniFile for the stored path, converts section, key and value to UTF-8 and, for strings
 * read, back again. Writes run through CallFormats.
 */
#include "core/ini/ini_file.h"

#include "core/text/formats_bridge.h"
#include "core/text/replacing_write.h"
#include "engine/core/formats/ini_file.h"

namespace vornik {

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

// A new rules object is built on every call, so this class keeps nothing of the file between
// calls.
formats::IniFile IniFile::rules() const
{
    return formats::IniFile(FormatsPath(m_path), InstalledWriteFault());
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return TextOfUtf8(rules().readString(Utf8OfText(section), Utf8OfText(key), Utf8OfText(defaultValue)));
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return rules().readInteger(Utf8OfText(section), Utf8OfText(key), defaultValue);
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    CallFormats([&] { rules().writeString(Utf8OfText(section), Utf8OfText(key), Utf8OfText(value)); });
}

void IniFile::writeInteger(const QString &section, const QString &key, int value) const
{
    CallFormats([&] { rules().writeInteger(Utf8OfText(section), Utf8OfText(key), value); });
}

} // namespace vornik
