/*
 * Turns a text script of tick counts and held keys into steps, plays them on a session through a
 * KeyState just as the window would, and prints the resulting state as text. ReadPlayScript stops
 * at the first bad line and reports it in PlayScript's error instead of its steps. RunPlayScript
 * compares each step's keys with the previous step's to decide presses and releases.
 * PlayScriptFile ties reading, playing and printing together and returns the exit code.
 */
#include "engine/core/session/play_script.h"

#include "engine/core/formats/file_bytes.h"
#include "engine/core/formats/format_error.h"
#include "engine/core/formats/names.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/session/game_session.h"
#include "engine/core/session/game_start_rules.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <utility>

namespace vornik::engine {

namespace {

// Key::Other has no name, hence one entry fewer than kKeyCount; digits are listed by their bare
// digit.
constexpr std::array<std::pair<std::string_view, Key>, kKeyCount - 1> kKeyNames{{
    {"Up", Key::Up}, {"Down", Key::Down}, {"Left", Key::Left}, {"Right", Key::Right},
    {"W", Key::W}, {"A", Key::A}, {"S", Key::S}, {"D", Key::D}, {"E", Key::E},
    {"Alt", Key::Alt}, {"Control", Key::Control}, {"Space", Key::Space}, {"Enter", Key::Enter},
    {"Escape", Key::Escape}, {"Tab", Key::Tab},
    {"0", Key::Digit0}, {"1", Key::Digit1}, {"2", Key::Digit2}, {"3", Key::Digit3}, {"4", Key::Digit4},
    {"5", Key::Digit5}, {"6", Key::Digit6}, {"7", Key::Digit7}, {"8", Key::Digit8}, {"9", Key::Digit9},
}};

// A script that plays longer than this is a mistake, not a test.
constexpr int kMostTicks = 100 * 60 * 10;

std::optional<Key> keyNamed(std::string_view name)
{
    // "Digit2" (six letters) becomes "2" and is found among the digits; "Digit" alone or "Digit10"
    // keep their prefix and match nothing.
    if (name.size() == 6 && name.substr(0, 5) == "Digit")
        name = name.substr(5);
    for (const auto &[keyName, key] : kKeyNames)
        if (keyName == name)
            return key;
    return std::nullopt;
}

std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        // Carriage returns count as spaces, so a script saved with CRLF line ends reads the same.
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

std::string lineError(int line, std::string_view what)
{
    return "Сценарий игры, строка " + std::to_string(line) + ": " + std::string(what);
}

const char *screenName(GameSession::Screen screen)
{
    switch (screen) {
    case GameSession::Screen::Menu: return "menu";
    case GameSession::Screen::Playing: return "playing";
    case GameSession::Screen::Video: return "video";
    case GameSession::Screen::Summary: return "summary";
    case GameSession::Screen::Won: return "won";
    case GameSession::Screen::Lost: return "lost";
    case GameSession::Screen::Nothing: break;
    }
    return "nothing";
}

} // namespace

PlayScript ReadPlayScript(std::string_view text)
{
    PlayScript script;
    int lineNumber = 0;
    int totalTicks = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        // The comment is cut off before splitting, so a line holding only a comment has no words
        // and is skipped.
        line = line.substr(0, std::min(line.find('#'), line.size()));
        const std::vector<std::string_view> words = wordsOf(line);
        if (words.empty())
            continue;
        ScriptStep step;
        const auto [stop, fault] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), step.ticks);
        // The first word must be digits only: "10x" stops early, "-1" is caught by the sign check,
        // and a number too big for int fails in from_chars.
        if (fault != std::errc() || stop != words[0].data() + words[0].size() || step.ticks < 0) {
            script.error = lineError(lineNumber, "число тактов «" + std::string(words[0]) + "» не целое неотрицательное");
            return script;
        }
        totalTicks += step.ticks;
        // The limit is on the running total, 60000 ticks: lines of 40000 and 30000 fail on the
        // second.
        if (totalTicks > kMostTicks) {
            script.error = lineError(lineNumber, "сценарий длиннее " + std::to_string(kMostTicks) + " тактов");
            return script;
        }
        // Every further word must name a key; a key named twice is only set once in
        // RunPlayScript's bitset.
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::optional<Key> key = keyNamed(words[i]);
            if (!key) {
                script.error = lineError(lineNumber, "нет клавиши «" + std::string(words[i]) + "»");
                return script;
            }
            step.held.push_back(*key);
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

void RunPlayScript(GameSession &session, const std::vector<ScriptStep> &steps)
{
    KeyState keys;
    // The keys of the previous step, kept so that a key held over two lines is neither released
    // nor pressed again between them.
    std::bitset<kKeyCount> held;
    for (const ScriptStep &step : steps) {
        std::bitset<kKeyCount> now;
        for (Key key : step.held)
            now.set(std::size_t(key));
        for (int key = 0; key < kKeyCount; ++key) {
            if (held[std::size_t(key)] && !now[std::size_t(key)])
                keys.release(Key(key), false);
            if (!held[std::size_t(key)] && now[std::size_t(key)]) {
                keys.press(Key(key), false);
                // Each new press also goes to the session's screens, as Other when the key means
                // nothing there.
                session.press(ScreenKeyOf(Key(key)));
            }
        }
        held = now;
        // A step of 0 ticks only changes the keys; once the game wants to quit, the remaining
        // ticks and steps run no game ticks.
        for (int tick = 0; tick < step.ticks && !session.wantsToQuit(); ++tick) {
            // A clip is ended before the tick runs, as though it had played to its end.
            if (session.screen() == GameSession::Screen::Video)
                session.videoEnded();
            session.step(keys.takeInput());
            // Events are drained each tick and dropped, so the sounds go unheard.
            session.takeEvents();
        }
    }
}

std::string GameStateText(const GameSession &session)
{
    std::ostringstream out;
    // With fixed, setprecision counts decimal places, so positions print with one and the angle
    // with two.
    out << std::fixed;
    out << "screen " << screenName(session.screen()) << (session.wantsToQuit() ? " quit" : "") << '\n';
    const Level *level = session.level();
    // Without a level only the screen line is written.
    if (level == nullptr)
        return out.str();
    const World &world = level->world;
    const PlayerState &player = world.player;
    out << "map " << world.mapName << " tick " << world.tick << '\n';
    out << "player " << std::setprecision(1) << player.position.x() << ' ' << player.position.y() << " angle "
        << std::setprecision(2) << player.angle << (player.dead ? " dead" : "") << '\n';
    out << "health " << player.stock.health << " armour " << player.stock.armour << " card " << player.cardLevel
        << " weapon " << player.stock.weapon << '\n';
    out << "rounds";
    // One column per weapon number, with "-" for a weapon not carried.
    for (int number = 1; number <= formats::names::kWeaponCount; ++number)
        out << ' ' << (player.stock.owns(number) ? std::to_string(player.stock.roundsOf(number)) : "-");
    out << '\n';
    for (const Enemy &enemy : world.enemies)
        out << "enemy " << std::setprecision(1) << enemy.centre.x() << ' ' << enemy.centre.y() << " health "
            << enemy.health << (enemy.alerted ? " alerted" : "") << '\n';
    out << "items left " << world.pickups.size() << '\n';
    for (int door : world.doors)
        out << "door " << door << (world.blocks.at(std::size_t(door)).open ? " open" : " shut") << '\n';
    return out.str();
}

int PlayScriptFile(GameSession &session, const std::string &utf8File)
{
    PlayScript script;
    try {
        script = ReadPlayScript(formats::ReadFileBytes(formats::PathFromUtf8(utf8File)));
    } catch (const formats::FormatError &error) {
        script.error = error.what();
    }
    if (!script.error.empty()) {
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return kStartFailed;
    }
    // The state is written only after a script read without error.
    RunPlayScript(session, script.steps);
    const std::string state = GameStateText(session);
    std::fwrite(state.data(), 1, state.size(), stdout);
    // Flushed so the state reaches the output before the process ends with this exit code.
    std::fflush(stdout);
    return 0;
}

} // namespace vornik::engine
