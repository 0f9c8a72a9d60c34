/*
 * Reads and writes the author fields and the test level of the project settings file through
 * IniFile. The author fields go through one shared table, so reading and writing always use the
 * same keys in the same order.
 */
#include "engine/core/formats/project_settings.h"

#include "engine/core/formats/ini_file.h"

namespace vornik::formats {

namespace {

// All seven author keys sit in this section; the test level has a section of its own.
constexpr std::string_view kAuthorSection = "globalnie";
constexpr std::string_view kTestSection = "test";
constexpr std::string_view kTestLevelKey = "level";

} // namespace

const std::array<AuthorField, kAuthorFieldCount> &AuthorFields()
{
    // Static constexpr, so the reference returned stays valid for the whole run of the program.
    static constexpr std::array<AuthorField, kAuthorFieldCount> fields = {{
        {"avtor", "Автор:"},
        {"icq", "ICQ:"},
        {"E-mail", "E-mail:"},
        {"versija", "Версия:"},
        {"licensija", "Тип лицензии:"},
        {"nomer", "Уникальный номер:"},
        {"sajt", "Сайт:"},
    }};
    return fields;
}

AuthorData ReadAuthorData(const IniFile &settings)
{
    AuthorData values;
    for (std::size_t i = 0; i < kAuthorFieldCount; ++i)
        values[i] = settings.readString(kAuthorSection, AuthorFields()[i].key, {});
    return values;
}

void WriteAuthorData(const IniFile &settings, const AuthorData &values)
{
    for (std::size_t i = 0; i < kAuthorFieldCount; ++i)
        settings.writeString(kAuthorSection, AuthorFields()[i].key, values[i]);
}

void WriteTestLevel(const IniFile &settings, int level)
{
    settings.writeInteger(kTestSection, kTestLevelKey, level);
}

int ReadTestLevel(const IniFile &settings)
{
    return settings.readInteger(kTestSection, kTestLevelKey, 0);
}

} // namespace vornik::formats
