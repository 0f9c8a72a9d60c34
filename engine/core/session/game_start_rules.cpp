/*
 * Turns the program's name and arguments into a CommandLine, chooses the working folder, and
 * builds the first GameSession with its font. Options are found by exact match anywhere in the
 * argument list. Only the program named kEngine reads the start point and the project's test
 * level; any other name plays the whole game from level 0. A missing font does not stop the start:
 * the session reports the missing file on its message board.
 */
#include "engine/core/session/game_start_rules.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/formats/ini_file.h"
#include "engine/core/formats/names.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/formats/paths.h"
#include "engine/core/formats/project_settings.h"
#include "engine/core/pictures/png_writer.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"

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
    // Only a whole string of digits with an optional leading minus passes: "12a", "", "+5" and
    // values beyond int give nothing.
    return fault == std::errc() && stop == end && !text.empty() ? std::optional<int>(value) : std::nullopt;
}

// "X,Y" in whole numbers.
std::optional<GridPoint> gridPointOf(std::string_view text)
{
    // The split is at the first comma: "-2,7" gives (-2, 7), while "3,4,5" fails because "4,5" is
    // not a number.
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
    // An option given last yields an empty string rather than nothing, so a trailing --frame still
    // asks for a single frame, which WriteFirstFrame then fails on.
    return found + 1 == arguments.end() ? std::string() : *(found + 1);
}

std::filesystem::path projectSettingsFile()
{
    return formats::PathFromUtf8(formats::ProjectSettingsPath(kStartedProjectFolder));
}

} // namespace

CommandLine ReadCommandLine(std::string_view programFileName, const std::vector<std::string> &arguments)
{
    CommandLine commandLine;
    commandLine.editorsProgram = programFileName == formats::names::kEngine;
    if (commandLine.editorsProgram)
        if (const std::optional<std::string> point = valueOf(arguments, formats::names::kStartPointOption))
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
    // If the settings are not found from the current folder, the program's folder becomes the
    // current one. Errors are swallowed, so a failed switch leaves the folder as it was.
    if (!std::filesystem::exists(projectSettingsFile(), fault))
        std::filesystem::current_path(programFolder, fault);
}

StartedGame StartSession(const CommandLine &commandLine, const std::filesystem::path &programFolder)
{
    StartedGame game;
    const std::filesystem::path fontFile = programFolder / formats::PathFromUtf8(pictures::kGameFontFile);
    if (std::optional<pictures::Font> font = pictures::Font::Load(fontFile))
        game.font = std::make_unique<const pictures::Font>(std::move(*font));
    const int level =
        commandLine.editorsProgram ? formats::ReadTestLevel(formats::IniFile(projectSettingsFile())) : 0;
    game.session = std::make_unique<GameSession>(
        kStartedProjectFolder, level, game.font.get(),
        commandLine.editorsProgram ? commandLine.startPoint : std::nullopt);
    if (!game.font)
        game.session->tell({messages::missingFile(formats::Utf8Of(fontFile))});
    return game;
}

int WriteFirstFrame(const GameSession &session, const std::string &utf8File)
{
    // An empty file name fails without rendering.
    if (utf8File.empty())
        return kStartFailed;
    pictures::Picture frame(kScreenWidth, kScreenHeight);
    session.render(frame);
    // Returns 0 on success and kStartFailed when the PNG cannot be written.
    return pictures::WritePngFile(frame, formats::PathFromUtf8(utf8File)) ? 0 : kStartFailed;
}

} // namespace vornik::engine
