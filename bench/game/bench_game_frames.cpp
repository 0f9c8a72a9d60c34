// Timing of the game on a project made beforehand (`bench_engine --project FOLDER [WALLS]` makes
// the engine timing's arena), with the standard library and the engine core only: the same program
// built for Linux and for Windows times the same frames on both, the Windows one under wine.
//
//     bench_game_frames PROJECT LEVEL FONT
//
// PROJECT is the project folder, LEVEL the map to play as "Игра.fps" holds it (1 the first map),
// FONT the game's TrueType font. The folder and the font are named in ASCII: on Windows the
// arguments come in the ANSI code page.

#include "bench/game/game_timing.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

using namespace vornik;

int main(int argc, char **argv)
{
    int level = 0;
    if (argc != 4 || std::from_chars(argv[2], argv[2] + std::string_view(argv[2]).size(), level).ec != std::errc()) {
        std::fprintf(stderr, "usage: bench_game_frames PROJECT LEVEL FONT\n");
        return 2;
    }
    const std::optional<pictures::Font> font = pictures::Font::Load(argv[3]);
    if (!font) {
        std::fprintf(stderr, "no TrueType font in %s\n", argv[3]);
        return 1;
    }
    std::printf("game: %d frames at 640x480 while turning round, then %d ticks; every enemy hunts\n",
                bench::kTimedFrames, bench::kTimedTicks);
    const std::optional<bench::GameFigures> figures = bench::TimeGame(argv[1], level, &*font);
    if (!figures) {
        std::fprintf(stderr, "level %d of %s starts no map\n", level, argv[1]);
        return 1;
    }
    bench::PrintFigures(std::string(argv[1]), *figures);
    return 0;
}
