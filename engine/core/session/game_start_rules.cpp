#include "engine/core/session/game_start_rules.h"

#include "engine/core/formats/path_text.h"
#include "engine/core/pictures/png_writer.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"

#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/project/project_settings.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <system_error>

namespace vornik::engine {

namespace {

constexpr std::string_view kFrameOption = "--frame";
constexpr std::string_view kScriptOption = "--script";

std::optional<int> wholeNumberOf(std::string_view text)
{
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && stop == end && !text.empty() ? std::optional<int>(value) : std::nullopt;
}

// "X,Y" in whole numbers.
std::optional<GridPoint> gridPointOf(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> x = wholeNumberOf(text.substr(0, comma));
    const std::optional<int> y = wholeNumberOf(text.substr(comma + 1));
    return x && y ? std::optional<GridPoint>(GridPoint{*x, *y}) : std::nullopt;
}

// The argument after the option, when the option is there.
std::optional<std::string> valueOf(const std::vector<std::string> &arguments, std::string_view option)
{
    const auto found = std::find(arguments.begin(), arguments.end(), option);
    if (found == arguments.end())
        return std::nullopt;
    return found + 1 == arguments.end() ? std::string() : *(found + 1);
}

std::filesystem::path pathOf(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

CommandLine ReadCommandLine(std::string_view programFileName, const std::vector<std::string> &arguments)
{
    CommandLine commandLine;
    commandLine.editorsProgram = programFileName == names::kEngine.toStdString();
    if (commandLine.editorsProgram)
        if (const std::optional<std::string> point = valueOf(arguments, names::kStartPointOption.toStdString()))
            commandLine.startPoint = gridPointOf(*point);
    if (const std::optional<std::string> file = valueOf(arguments, kFrameOption)) {
        commandLine.firstFrameOnly = true;
        commandLine.frameFile = *file;
    }
    commandLine.scriptFile = valueOf(arguments, kScriptOption);
    return commandLine;
}

void EnterProjectFolder(const std::filesystem::path &programFolder)
{
    std::error_code fault;
    if (!std::filesystem::exists(pathOf(ProjectSettingsPath(QString::fromUtf8(kStartedProjectFolder))), fault))
        std::filesystem::current_path(programFolder, fault);
}

int StartLevel(const CommandLine &commandLine)
{
    return commandLine.editorsProgram ? ReadTestLevel(QString::fromUtf8(kStartedProjectFolder)) : 0;
}

std::optional<GridPoint> StartPoint(const CommandLine &commandLine)
{
    return commandLine.editorsProgram ? commandLine.startPoint : std::nullopt;
}

int WriteFirstFrame(const GameSession &session, const std::string &utf8File)
{
    if (utf8File.empty())
        return kStartFailed;
    pictures::Picture frame(kScreenSize.width(), kScreenSize.height());
    session.render(frame);
    return pictures::WritePngFile(frame, formats::PathFromUtf8(utf8File)) ? 0 : kStartFailed;
}

} // namespace vornik::engine
