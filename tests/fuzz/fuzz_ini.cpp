#include "fuzz_input.h"

#include "core/ini/ini_file.h"
#include "core/text/cp1251.h"
#include "engine/core/formats/ini_lines.h"

#include <QList>

#include <optional>
#include <string_view>

using namespace vornik;

namespace {

// More keys only make each input slower: every read and write goes through the whole file.
constexpr qsizetype kMostKeys = 8;
const QString kAbsent = QStringLiteral("\x01absent");

struct KeyRead {
    QString section;
    QString key;
    QString value;
};

// A value written as it reads comes back the same unless it looks quoted or has the blanks a read
// takes off around it.
bool readsBackAsWritten(const QString &value)
{
    const QByteArray bytes = EncodeCp1251(value);
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return formats::UnquotedIniValue(view) == view && value.trimmed() == value;
}

QString textOf(std::string_view bytes)
{
    return DecodeCp1251(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace

// An INI file ("Настройка.ini", the game's "*.fps") read key by key as the editors and the engine
// read it; then every value read is written back, which leaves every key reading as before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::InputBytes(data, size);
    const IniFile ini(fuzz::WriteInput(bytes));

    // Keys before the first section belong to none, and only the first section of a name is read.
    QList<KeyRead> reads;
    std::optional<QString> section;
    for (const formats::IniLine &line : formats::ParseIniLines(std::string_view(bytes.constData(), bytes.size()))) {
        if (line.kind == formats::IniLineKind::Section)
            section = textOf(line.name);
        else if (line.kind == formats::IniLineKind::Key && section && reads.size() < kMostKeys)
            reads.append({*section, textOf(line.name), QString()});
    }
    for (KeyRead &read : reads) {
        read.value = ini.readString(read.section, read.key, kAbsent);
        ini.readInteger(read.section, read.key, 0);
    }
    reads.removeIf([](const KeyRead &read) { return read.value == kAbsent; });
    for (const KeyRead &read : reads)
        ini.writeString(read.section, read.key, read.value);
    for (const KeyRead &read : reads) {
        if (readsBackAsWritten(read.value))
            fuzz::Check(ini.readString(read.section, read.key, kAbsent) == read.value, "a value written back reads the same");
    }
    return 0;
}
