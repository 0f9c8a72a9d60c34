#pragma once

#include "engine/core/pictures/font.h"

#include <cstddef>
#include <optional>
#include <string>

// The game's own timing, with the standard library and the engine core only, so that one loop times
// the game on Linux and, built with the Windows engine, under wine.
namespace vornik::bench {

inline constexpr int kTimedFrames = 200;
inline constexpr int kTimedTicks = 300;

// What the timing of one map found. Times are in milliseconds on the wall clock, frame by frame;
// the processor time the thread spent is given as a mean only, because under wine its clock moves
// in steps of 10 ms.
struct GameFigures {
    double frameMedian = 0;
    double framePercentile99 = 0;
    double frameProcessorMean = 0;
    double tickMean = 0;
    double tickPercentile99 = 0;
    int walls = 0;
    int enemies = 0;
    int items = 0;
    std::size_t lightBytes = 0;
};

// Plays the map of the project's level (n the n-th map, as "Игра.fps" holds it) with every enemy
// hunting the player: kTimedFrames frames of 640 by 480 while the player turns round on the spot,
// a tick before each, then kTimedTicks ticks more. Nothing when the level starts no map.
std::optional<GameFigures> TimeGame(const std::string &projectFolder, int level, const pictures::Font *font);

// One line of figures under the title, on the standard output.
void PrintFigures(const std::string &title, const GameFigures &figures);

} // namespace vornik::bench
