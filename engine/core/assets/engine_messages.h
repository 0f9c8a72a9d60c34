#pragma once

#include <string>
#include <string_view>
#include <vector>

// The engine's own texts, as the player reads them on the screen, in UTF-8.
namespace vornik::engine::messages {

std::string missingFile(std::string_view path);
// A sound found by its base name, whatever its extension.
std::string missingSound(std::string_view basePath);
// The same text as for a picture that cannot be read.
std::string unreadableFile(std::string_view path);
std::string badMapLine(std::string_view path, int line);
std::string mapFileCutShort(std::string_view path);
std::string badObjectCount(std::string_view path);
std::string notANumber(std::string_view path, std::string_view key, std::string_view text);
std::string unknownObject(std::string_view tag);
std::string noMaps(std::string_view mapListPath);
std::string levelNotInList(int level, int mapCount);
std::string badMapName(std::string_view fault);
std::string noPlayer(std::string_view mapName);
std::string morePlayers(std::string_view mapName);
std::string doorNeedsCard(int level);
// The hint while the player faces a shut door within reach.
std::string doorHint();
// The figures between two maps.
std::string mapFinished();
std::string enemiesKilled(int killed, int enemies);
std::string itemsTaken(int taken, int items);
std::string timeOnMap(int minutes, int seconds);
std::string goOn();
// The game's keys, in lines for the bottom of the menu.
std::vector<std::string> controlsHelp();
// The game could not open its window; the reason is the toolkit's own.
std::string noGameWindow(std::string_view reason);
std::string noRounds();
std::string videoNotPlayable(std::string_view path, std::string_view reason);
std::string soundNotPlayable(std::string_view path, std::string_view reason);
std::string gameSaved();
std::string noSavedGame();
std::string savedGameUnusable(std::string_view path);
std::string nothingToContinue();
std::string nothingToSave();

} // namespace vornik::engine::messages
