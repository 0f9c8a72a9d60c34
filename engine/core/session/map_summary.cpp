#include "engine/core/session/map_summary.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/pictures/draw.h"
#include "engine/core/render/screen_text.h"
#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

#include <algorithm>
#include <string>

namespace vornik::engine {

namespace {

constexpr int kTitlePixels = 32;
constexpr int kLinePixels = 22;
constexpr int kLineHeight = 40;
constexpr pictures::Pixel kBackground = pictures::Rgb(16, 16, 24);
constexpr pictures::Pixel kTitleColour = pictures::Rgb(255, 210, 0);
constexpr pictures::Pixel kLineColour = pictures::Rgb(255, 255, 255);
constexpr pictures::Pixel kKeyColour = pictures::Rgb(192, 192, 192);

} // namespace

MapSummary SummaryOf(const World &world, int itemsAtStart)
{
    MapSummary summary;
    summary.enemies = int(world.enemies.size());
    summary.enemiesKilled = int(std::count_if(world.enemies.begin(), world.enemies.end(),
                                              [](const Enemy &enemy) { return enemy.health <= 0; }));
    summary.items = itemsAtStart;
    summary.itemsTaken = itemsAtStart - int(world.pickups.size());
    summary.ticks = world.tick;
    return summary;
}

void DrawSummary(Canvas &canvas, const MapSummary &summary)
{
    const pictures::Rect screen = ScreenArea(canvas.frame);
    pictures::Fill(canvas.frame, screen, kBackground);
    const int middle = screen.width / 2;
    int baseline = screen.height / 4;
    DrawCentredScreenText(canvas, {middle, baseline}, messages::mapFinished(), kTitleColour, kTitlePixels);
    baseline += 2 * kLineHeight;
    const int seconds = summary.ticks / kTicksPerSecond;
    for (const std::string &line : {messages::enemiesKilled(summary.enemiesKilled, summary.enemies),
                                    messages::itemsTaken(summary.itemsTaken, summary.items),
                                    messages::timeOnMap(seconds / 60, seconds % 60)}) {
        DrawCentredScreenText(canvas, {middle, baseline}, line, kLineColour, kLinePixels);
        baseline += kLineHeight;
    }
    DrawCentredScreenText(canvas, {middle, screen.height - kLineHeight}, messages::goOn(), kKeyColour, kLinePixels);
}

} // namespace vornik::engine
