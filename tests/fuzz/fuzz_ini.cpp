#include "fuzz_input.h"

#include "core/ini/ini_file.h"
#include "core/ini/ini_lines.h"
#include "core/text/cp1251.h"

#include <QList>

#include <optional>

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
    return UnquotedIniValue(value) == value && value.trimmed() == value;
}

} // namespace

// An INI file ("Настройка.ini", the game's "*.fps") read key by key as the editors and the engine
// read it; then every value read is written back, which leaves every key reading as before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::InputBytes(data, size);
    const IniFile ini(fuzz::WriteInput(bytes));
    const QString text = DecodeCp1251(bytes);

    // Keys before the first section belong to none, and only the first section of a name is read.
    QList<KeyRead> reads;
    std::optional<QString> section;
    for (const IniLine &line : ParseIniLines(text)) {
        if (line.kind == IniLineKind::Section)
            section = line.name.toString();
        else if (line.kind == IniLineKind::Key && section && reads.size() < kMostKeys)
            reads.append({*section, line.name.toString(), QString()});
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
