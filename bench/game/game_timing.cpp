/*
 * Runs one game session for timing. It opens the level, sets every enemy alerted and reads the
 * world's counts, then times the renders of kTimedFrames frames while the player turns, and after
 * them the kTimedTicks simulation steps. TimeGame returns nothing when the level gives no map.
 * PrintFigures writes its figures as one line.
 */
#include "bench/game/game_timing.h"

#include "bench/bench_timing.h"
#include "engine/core/pictures/picture.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "engine/core/simulation/player_input.h"

#include <cstdio>
#include <vector>

#include <time.h>

namespace vornik::bench {

namespace {

// The time this thread has run, in milliseconds: on a machine shared with other work the wall
// clock counts their turns too.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are folded into milliseconds of this thread's processor time.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double mean(const std::vector<double> &values)
{
    double sum = 0;
    for (double value : values)
        sum += value;
    return sum / double(values.size());
}

} // namespace

std::optional<GameFigures> TimeGame(const std::string &projectFolder, int level, const pictures::Font *font)
{
    engine::GameSession session(projectFolder, level, font);
    // No figures are returned when this level number starts no map.
    if (!session.level())
        return std::nullopt;
    engine::World &world = session.level()->world;
    // Alerting every enemy before timing makes all of them hunt in both frames and ticks.
    for (engine::Enemy &enemy : world.enemies)
        enemy.alerted = true;
    GameFigures figures;
    figures.walls = int(world.blocks.size());
    figures.enemies = int(world.enemies.size());
    figures.items = int(world.pickups.size());
    figures.lightBytes = world.light.bytes();

    pictures::Picture frame(engine::kScreenWidth, engine::kScreenHeight);
    engine::PlayerInput turning;
    // A constant turn of 1 on every step keeps the view turning, so the frames show changing parts
    // of the map.
    turning.turn = 1;
    std::vector<double> frameMs;
    double processorMs = 0;
    for (int i = 0; i < kTimedFrames; ++i) {
        // The step that turns the player runs before the stopwatch starts, so each frame's figures
        // cover only the render.
        session.step(turning);
        const double processorBefore = threadMs();
        frameMs.push_back(Milliseconds([&] { session.render(frame); }));
        // Processor time is summed over the render alone and divided by kTimedFrames below.
        processorMs += threadMs() - processorBefore;
    }
    // The ticks between the frames are the simulation's share, left out of the frames' figures.
    std::vector<double> tickMs;
    // Only the steps are timed here, with the same turning input as during the frames.
    for (int i = 0; i < kTimedTicks; ++i)
        tickMs.push_back(Milliseconds([&] { session.step(turning); }));
    figures.frameMedian = Median(frameMs);
    // The 99th percentile catches the slow frames that a median hides.
    figures.framePercentile99 = Percentile(frameMs, 0.99);
    figures.frameProcessorMean = processorMs / kTimedFrames;
    figures.tickMean = mean(tickMs);
    figures.tickPercentile99 = Percentile(tickMs, 0.99);
    return figures;
}

void PrintFigures(const std::string &title, const GameFigures &figures)
{
    std::printf("%-22s walls %6d  enemies %5d  items %5d | frame median %6.2f ms  p99 %6.2f ms  "
                "processor mean %6.2f ms | tick mean %7.3f ms  p99 %7.3f ms | light %8.1f KB\n",
                title.c_str(), figures.walls, figures.enemies, figures.items, figures.frameMedian,
                figures.framePercentile99, figures.frameProcessorMean, figures.tickMean, figures.tickPercentile99,
                double(figures.lightBytes) / 1024);
    // Flushing makes each line appear as soon as its scene is measured, even when output goes to a
    // pipe.
    std::fflush(stdout);
}

} // namespace vornik::bench
