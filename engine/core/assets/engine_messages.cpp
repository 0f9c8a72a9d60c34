/*
 * Builds every text the player reads from the engine, each from a fixed UTF-8 wording filled in
 * with the caller's paths, names and numbers. Most messages go through formed(), which puts the
 * parts into the wording's "%" marks in order. A few reuse the wording of the formats and pictures
 * layers, so the same fault reads the same everywhere. The functions keep no state and may be
 * called in any order.
 */
#include "engine/core/assets/engine_messages.h"

#include "engine/core/formats/messages.h"
#include "engine/core/formats/sound_files.h"
#include "engine/core/pictures/picture_messages.h"

namespace vornik::engine::messages {

namespace {

// The text with each "%" replaced by the next of the parts, in order.
std::string formed(std::string_view text, std::initializer_list<std::string_view> parts)
{
    // Only the wording is scanned, so a "%" inside a part is copied as it is and never filled in
    // again.
    std::string result;
    auto part = parts.begin();
    for (const char c : text) {
        // Once the parts run out, any further "%" stays in the text as a literal; parts beyond the
        // last "%" are dropped. Example: formed("% из %", {"3", "5"}) gives "3 из 5", and
        // formed("% из %", {"3"}) gives "3 из %".
        if (c == '%' && part != parts.end())
            result += *part++;
        else
            result += c;
    }
    return result;
}

std::string number(int value)
{
    return std::to_string(value);
}

} // namespace

std::string missingFile(std::string_view path)
{
    return formats::messages::cannotFindFile(path);
}

std::string missingSound(std::string_view basePath)
{
    // The extensions are listed in the order the sound search tries them, joined by ", ", so the
    // player sees every name that was looked for.
    std::string extensions;
    for (const std::string_view extension : formats::SoundExtensionOrder())
        extensions += (extensions.empty() ? "" : ", ") + std::string(extension);
    // The base path carries no extension; the list in brackets names the ones tried.
    return formed("Не могу найти звук % (%)", {basePath, extensions});
}

std::string unreadableFile(std::string_view path)
{
    return pictures::messages::UnreadablePicture(path);
}

std::string badMapLine(std::string_view path, int line)
{
    // The line number is the one the caller passes, counted in the file as a whole.
    return formed("Ошибка в файле карты %, строка %: объект пропущен", {path, number(line)});
}

std::string mapFileCutShort(std::string_view path)
{
    return formed("Файл карты % короче, чем сказано в его третьей строке", {path});
}

std::string badObjectCount(std::string_view path)
{
    return formed("В файле карты % третья строка не число: прочитаны все строки после неё", {path});
}

std::string notANumber(std::string_view path, std::string_view key, std::string_view text)
{
    return formed("В файле % значение %=% не число: взято значение по умолчанию", {path, key, text});
}

std::string unknownObject(std::string_view tag)
{
    return formed("Неизвестный объект на карте: %", {tag});
}

std::string noMaps(std::string_view mapListPath)
{
    return formed("В списке карт % нет ни одной карты", {mapListPath});
}

std::string levelNotInList(int level, int mapCount)
{
    // The text tells the player the whole game was started instead, matching what PlanLevels does
    // for such a level.
    return formed("Карты номер % нет в списке карт (карт в нём: %): запущена вся игра", {number(level), number(mapCount)});
}

std::string badMapName(std::string_view fault)
{
    return formed("Карта из списка не читается: %", {fault});
}

std::string noPlayer(std::string_view mapName)
{
    // The wording says where play begins, so it must stay in step with how the game places a map
    // without a player.
    return formed("На карте \"%\" нет игрока: игра начата в середине карты", {mapName});
}

std::string morePlayers(std::string_view mapName)
{
    return formed("На карте \"%\" несколько игроков: игра начата у первого", {mapName});
}

std::string doorNeedsCard(int level)
{
    return formed("Нужна карта доступа уровня %", {number(level)});
}

std::string doorHint()
{
    return "E — открыть дверь";
}

std::string mapFinished()
{
    return "Уровень пройден";
}

std::string enemiesKilled(int killed, int enemies)
{
    return formed("Враги убиты: % из %", {number(killed), number(enemies)});
}

std::string itemsTaken(int taken, int items)
{
    return formed("Предметы взяты: % из %", {number(taken), number(items)});
}

std::string timeOnMap(int minutes, int seconds)
{
    // Seconds below 10 get a leading zero, so 3 minutes 7 seconds shows as "3:07"; minutes are
    // never padded.
    const std::string twoDigits = (seconds < 10 ? "0" : "") + number(seconds);
    return formed("Время: %:%", {number(minutes), twoDigits});
}

std::string goOn()
{
    return "Enter — дальше";
}

std::vector<std::string> controlsHelp()
{
    // Two lines, each drawn as one row at the bottom of the menu.
    return {"W/S, ↑/↓ — вперёд, назад   A/D, Alt+←/→ — шаг вбок   ←/→, мышь — поворот",
            "Ctrl, Пробел — огонь   E — дверь   1–9 — оружие   Tab — карта   Esc — меню"};
}

std::string noGameWindow(std::string_view reason)
{
    // The toolkit's reason is added after the engine's own sentence.
    return formed("Игра не может открыть окно: нет связи с экраном. %", {reason});
}

std::string noRounds()
{
    return "Нет патронов";
}

std::string videoNotPlayable(std::string_view path, std::string_view reason)
{
    return formed("Не могу проиграть видео %: %", {path, reason});
}

std::string soundNotPlayable(std::string_view path, std::string_view reason)
{
    return formed("Не могу проиграть звук %: %", {path, reason});
}

std::string gameSaved()
{
    return "Игра сохранена";
}

std::string noSavedGame()
{
    return "Сохранённой игры нет";
}

std::string savedGameUnusable(std::string_view path)
{
    return formed("Сохранённая игра % не подходит к этому проекту", {path});
}

std::string nothingToContinue()
{
    return "Игра ещё не начата";
}

std::string nothingToSave()
{
    return "Сохранять нечего: игра не начата";
}

} // namespace vornik::engine::messages
