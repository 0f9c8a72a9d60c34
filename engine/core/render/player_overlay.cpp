#include "engine/core/render/player_overlay.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/player_setup.h"
#include "engine/core/pictures/draw.h"
#include "engine/core/render/screen_text.h"
#include "engine/core/world/door_ahead.h"
#include "engine/core/world/world.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vornik::engine {

namespace {

// The numbers are as high as the sample beside the colour lists of the player editor.
constexpr int kNumberPixels = 19;
constexpr int kIconSize = 32;
constexpr int kMargin = 8;
constexpr int kNumberGap = 4;
constexpr int kSlotWidth = 120;
constexpr int kHintPixels = 16;
// The door hint stands this far below the middle of the screen, under the crosshair.
constexpr int kHintBelowMiddle = 48;
const QColor kHintColour(255, 255, 160);
// The damage picture fades out over this many ticks.
constexpr double kHurtFadeTicks = 30;

// The pixel in the middle of the area, the left and upper one of two.
int middleX(const pictures::Rect &area)
{
    return area.x + (area.width - 1) / 2;
}

int middleY(const pictures::Rect &area)
{
    return area.y + (area.height - 1) / 2;
}

// Whether two areas share a pixel.
bool overlap(const pictures::Rect &a, const pictures::Rect &b)
{
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width && b.x < a.x + a.width &&
           a.y < b.y + b.height && b.y < a.y + a.height;
}

void drawWeapon(const World &world, Canvas &canvas)
{
    const PlayerState &player = world.player;
    if (player.stock.weapon == 0)
        return;
    const WeaponSetup &weapon = world.setup->weapon(player.stock.weapon);
    const pictures::Picture &picture = player.firingTicks > 0 && !weapon.firing.isNull() ? weapon.firing : weapon.idle;
    if (!picture.isNull())
        pictures::DrawPicture(canvas.frame, ScreenArea(canvas.frame), picture, pictures::Scaling::Nearest);
}

void drawDamage(const World &world, Canvas &canvas)
{
    const pictures::Picture &overlay = world.setup->damageOverlay;
    if (world.player.hurtTicks <= 0 || overlay.isNull())
        return;
    pictures::DrawPicture(canvas.frame, ScreenArea(canvas.frame), overlay, pictures::Scaling::Nearest,
                          std::min(1.0, world.player.hurtTicks / kHurtFadeTicks));
}

void drawDoorHint(const World &world, Canvas &canvas)
{
    const Block *door = DoorAhead(world);
    if (door == nullptr || door->open)
        return;
    const QString hint = messages::doorHint();
    const int width = QFontMetrics(ScreenFont(canvas.painter.font(), kHintPixels)).horizontalAdvance(hint);
    const pictures::Rect screen = ScreenArea(canvas.frame);
    DrawScreenText(canvas.painter, QPoint(middleX(screen) - width / 2, middleY(screen) + kHintBelowMiddle), hint,
                   kHintColour, kHintPixels);
}

struct Counter {
    ScreenIcon icon;
    QString number;
};

int numberWidth(const QPainter &painter, const QString &number)
{
    return QFontMetrics(ScreenFont(painter.font(), kNumberPixels)).horizontalAdvance(number);
}

// From the left of one icon to the right of its number.
int counterWidth(const QPainter &painter, const Counter &counter)
{
    return kIconSize + kNumberGap + numberWidth(painter, counter.number);
}

// From the left of one icon to where the next one begins: a long number pushes the next icon along
// rather than running under it.
int slotWidth(const QPainter &painter, const Counter &counter)
{
    return std::max(kSlotWidth, counterWidth(painter, counter) + kMargin);
}

int groupWidth(const QPainter &painter, const std::vector<Counter> &group)
{
    int width = 0;
    for (std::size_t i = 0; i + 1 < group.size(); ++i)
        width += slotWidth(painter, group[i]);
    return width + counterWidth(painter, group.back());
}

void drawCounter(const World &world, Canvas &canvas, int left, int top, const Counter &counter)
{
    const ScreenIconSetup &icon = world.setup->icon(counter.icon);
    if (!icon.picture.isNull())
        pictures::DrawPicture(canvas.frame, {left, top, kIconSize, kIconSize}, icon.picture, pictures::Scaling::Nearest);
    DrawScreenText(canvas.painter, QPoint(left + kIconSize + kNumberGap, top + kIconSize - (kIconSize - kNumberPixels) / 2),
                   counter.number, icon.colour, kNumberPixels);
}

// Where the weapon in hand is not transparent, on the screen: every pixel it touches.
pictures::Rect weaponArea(const World &world, const pictures::Rect &screen)
{
    const int weapon = world.player.stock.weapon;
    if (weapon == 0)
        return {};
    const Box share = world.setup->weapon(weapon).covers;
    const int left = int(std::floor(screen.x + share.left() * screen.width));
    const int top = int(std::floor(screen.y + share.top() * screen.height));
    const int right = int(std::ceil(screen.x + share.right() * screen.width));
    const int bottom = int(std::ceil(screen.y + share.bottom() * screen.height));
    return {left, top, right - left, bottom - top};
}

// A group of counters along the bottom from its left edge, lifted above the weapon when the weapon
// reaches down to where it would stand.
void drawGroup(const World &world, Canvas &canvas, int left, const std::vector<Counter> &group)
{
    const pictures::Rect screen = ScreenArea(canvas.frame);
    const int screenBottom = screen.y + screen.height - 1;
    pictures::Rect area{left, screenBottom - kMargin - kIconSize, groupWidth(canvas.painter, group), kIconSize};
    const pictures::Rect weapon = weaponArea(world, screen);
    if (overlap(area, weapon))
        area.y = std::max(screen.y + kMargin + kIconSize, weapon.y - kMargin) - kIconSize + 1;
    for (const Counter &counter : group) {
        drawCounter(world, canvas, left, area.y, counter);
        left += slotWidth(canvas.painter, counter);
    }
}

} // namespace

void DrawPlayerOverlay(const World &world, Canvas &canvas)
{
    drawWeapon(world, canvas);
    drawDamage(world, canvas);
    drawDoorHint(world, canvas);

    const pictures::Rect screen = ScreenArea(canvas.frame);
    const pictures::Picture &crosshair = world.setup->icon(ScreenIcon::Crosshair).picture;
    if (!crosshair.isNull())
        pictures::DrawPicture(canvas.frame,
                              {middleX(screen) - crosshair.width / 2, middleY(screen) - crosshair.height / 2,
                               crosshair.width, crosshair.height},
                              crosshair, pictures::Scaling::Nearest);

    // Health and armour in the bottom left corner, rounds and card in the bottom right, so the
    // weapon in the middle stays clear of them.
    const PlayerStock &stock = world.player.stock;
    const std::vector<Counter> left = {{ScreenIcon::Health, QString::number(stock.health)},
                                       {ScreenIcon::Armour, QString::number(stock.armour)}};
    const std::vector<Counter> right = {
        {ScreenIcon::Ammo, stock.weapon == 0 ? QStringLiteral("-") : QString::number(stock.roundsOf(stock.weapon))},
        {ScreenIcon::Card, QString::number(world.player.cardLevel)}};
    drawGroup(world, canvas, screen.x + kMargin, left);
    drawGroup(world, canvas, screen.x + screen.width - kMargin - groupWidth(canvas.painter, right), right);
}

} // namespace vornik::engine
