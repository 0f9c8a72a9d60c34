/*
 * Reads the process's wide command line and its own file name from the system, turning the
 * arguments into UTF-8.
 */
#include "engine/platform/win32/command_line.h"

#include "engine/platform/win32/wide_text.h"

#include <windows.h>
#include <shellapi.h>

namespace vornik::engine::win32 {

std::vector<std::string> Utf8Arguments()
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // When the system cannot split the line, the list is empty, without even the program's name.
    if (wide == nullptr)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(Utf8OfWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::filesystem::path ProgramFile()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        // A length equal to the buffer means the name was cut short, so the buffer doubles (260,
        // 520, 1040) and the call repeats.
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name);
        }
        name.resize(name.size() * 2);
    }
}

} // namespace vornik::engine::win32
