/*
 * SummaryOf reads the end-of-map figures from the world, and DrawSummary paints them as centred
 * lines on a dark screen. The item counts depend on the caller passing the pickup count the map
 * started with.
 */
#include "engine/core/session/map_summary.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/pictures/draw.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/render/screen_text.h"
#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vornik::engine {

namespace {

constexpr int kTitlePixels = 32;
constexpr int kLinePixels = 22;
constexpr int kLineHeight = 40;
constexpr pictures::Pixel kBackground = pictures::Rgb(16, 16, 24);
const QColor kTitleColour(255, 210, 0);

void drawCentred(QPainter &painter, int baseline, const QString &text, const QColor &colour, int pixels)
{
    // The text is measured at the same pixel size it is drawn at, so the left edge is half the
    // leftover width; an odd leftover rounds left.
    const int width = QFontMetrics(ScreenFont(painter.font(), pixels)).horizontalAdvance(text);
    DrawScreenText(painter, QPoint((kScreenSize.width() - width) / 2, baseline), text, colour, pixels);
}

} // namespace

MapSummary SummaryOf(const World &world, int itemsAtStart)
{
    MapSummary summary;
    summary.enemies = int(world.enemies.size());
    // Killed enemies stay in the list with health at or below zero, so both totals come from the
    // same vector.
    summary.enemiesKilled = int(std::count_if(world.enemies.begin(), world.enemies.end(),
                                              [](const Enemy &enemy) { return enemy.health <= 0; }));
    summary.items = itemsAtStart;
    // Taken pickups are gone from world.pickups, so taken is start minus what remains: 12 at start
    // with 5 left gives 7.
    summary.itemsTaken = itemsAtStart - int(world.pickups.size());
    summary.ticks = world.tick;
    return summary;
}

void DrawSummary(Canvas &canvas, const MapSummary &summary)
{
    pictures::Fill(canvas.frame, ScreenArea(canvas.frame), kBackground);
    QPainter &painter = canvas.painter;
    int baseline = kScreenSize.height() / 4;
    drawCentred(painter, baseline, messages::mapFinished(), kTitleColour, kTitlePixels);
    baseline += 2 * kLineHeight;
    // Whole seconds only: 125 seconds show as 2 minutes and 5 seconds.
    const int seconds = summary.ticks / kTicksPerSecond;
    for (const QString &line : {messages::enemiesKilled(summary.enemiesKilled, summary.enemies),
                                messages::itemsTaken(summary.itemsTaken, summary.items),
                                messages::timeOnMap(seconds / 60, seconds % 60)}) {
        drawCentred(painter, baseline, line, Qt::white, kLinePixels);
        baseline += kLineHeight;
    }
    // The go-on line is anchored one line height above the bottom, apart from the figures above
    // it.
    drawCentred(painter, kScreenSize.height() - kLineHeight, messages::goOn(), Qt::lightGray, kLinePixels);
}

} // namespace vornik::engine
