/*
 * Converts the project settings file's author fields and test level, and the notes file, between
 * the editor's Qt texts and the UTF-8 that the formats rules use. Each call opens the settings
 * file afresh through IniFile and hands its rules to formats, so no state is kept between calls
 * except the author-field table. Writes run inside CallFormats, so a formats failure reaches the
 * caller as a VornikError; the reads call formats directly.
 */
#include "core/project/project_settings.h"

#include "core/ini/ini_file.h"
#include "core/project/paths.h"
#include "core/text/formats_bridge.h"
#include "core/text/text_file.h"

#include "engine/core/formats/project_settings.h"

#include <QFile>

namespace vornik {

const std::array<AuthorField, kAuthorFieldCount> &AuthorFields()
{
    // Built on the first call and then returned by reference. It is a function-local static, so
    // its initialisation runs once even with several threads. Each entry is converted at the same
    // index as in formats' table, which keeps the order that ReadAuthorData and WriteAuthorData
    // rely on.
    static const std::array<AuthorField, kAuthorFieldCount> fields = [] {
        std::array<AuthorField, kAuthorFieldCount> converted;
        for (std::size_t i = 0; i < kAuthorFieldCount; ++i)
            converted[i] = {TextOfUtf8(formats::AuthorFields()[i].key), TextOfUtf8(formats::AuthorFields()[i].caption)};
        return converted;
    }();
    return fields;
}

AuthorData ReadAuthorData(const QString &projectFolder)
{
    const formats::AuthorData read = formats::ReadAuthorData(IniFile(ProjectSettingsPath(projectFolder)).rules());
    AuthorData values;
    for (std::size_t i = 0; i < kAuthorFieldCount; ++i)
        values[i] = TextOfUtf8(read[i]);
    return values;
}

void WriteAuthorData(const QString &projectFolder, const AuthorData &values)
{
    formats::AuthorData written;
    for (std::size_t i = 0; i < kAuthorFieldCount; ++i)
        written[i] = Utf8OfText(values[i]);
    // All seven values are converted before the settings file is opened. The file is then opened
    // and written within one CallFormats call.
    CallFormats([&] { formats::WriteAuthorData(IniFile(ProjectSettingsPath(projectFolder)).rules(), written); });
}

std::optional<QString> ReadProjectNotes(const QString &projectFolder)
{
    const QString path = InformationPath(projectFolder);
    // The existence check turns a missing notes file into nullopt rather than the "Cannot open
    // file" error that ReadTextFile throws. A file that exists but cannot be read still throws.
    if (!QFile::exists(path))
        return std::nullopt;
    return ReadTextFile(path);
}

void WriteProjectNotes(const QString &projectFolder, const QString &text)
{
    WriteTextFile(InformationPath(projectFolder), text);
}

void WriteTestLevel(const QString &projectFolder, int level)
{
    CallFormats([&] { formats::WriteTestLevel(IniFile(ProjectSettingsPath(projectFolder)).rules(), level); });
}

int ReadTestLevel(const QString &projectFolder)
{
    // The file is reopened on each read, so this returns the last value written to disk by any
    // caller.
    return formats::ReadTestLevel(IniFile(ProjectSettingsPath(projectFolder)).rules());
}

} // namespace vornik
