#include "engine/core/render/player_overlay.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/player_setup.h"
#include "engine/core/render/screen_text.h"
#include "engine/core/world/door_ahead.h"
#include "engine/core/world/world.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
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

void drawWeapon(const World &world, QPainter &painter, const QRect &screen)
{
    const PlayerState &player = world.player;
    if (player.stock.weapon == 0)
        return;
    const WeaponSetup &weapon = world.setup->weapon(player.stock.weapon);
    const QImage &picture = player.firingTicks > 0 && !weapon.firing.isNull() ? weapon.firing : weapon.idle;
    if (!picture.isNull())
        painter.drawImage(screen, picture);
}

void drawDamage(const World &world, QPainter &painter, const QRect &screen)
{
    const QImage &overlay = world.setup->damageOverlay;
    if (world.player.hurtTicks <= 0 || overlay.isNull())
        return;
    painter.setOpacity(std::min(1.0, world.player.hurtTicks / kHurtFadeTicks));
    painter.drawImage(screen, overlay);
    painter.setOpacity(1);
}

void drawDoorHint(const World &world, QPainter &painter, const QRect &screen)
{
    const Block *door = DoorAhead(world);
    if (door == nullptr || door->open)
        return;
    const QString hint = messages::doorHint();
    const int width = QFontMetrics(ScreenFont(painter.font(), kHintPixels)).horizontalAdvance(hint);
    DrawScreenText(painter, QPoint(screen.center().x() - width / 2, screen.center().y() + kHintBelowMiddle), hint,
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

void drawCounter(const World &world, QPainter &painter, QPoint at, const Counter &counter)
{
    const ScreenIconSetup &icon = world.setup->icon(counter.icon);
    if (!icon.picture.isNull())
        painter.drawImage(QRect(at, QSize(kIconSize, kIconSize)), icon.picture);
    DrawScreenText(painter, QPoint(at.x() + kIconSize + kNumberGap, at.y() + kIconSize - (kIconSize - kNumberPixels) / 2),
                   counter.number, icon.colour, kNumberPixels);
}

// Where the weapon in hand is not transparent, on the screen.
QRect weaponArea(const World &world, const QRect &screen)
{
    const int weapon = world.player.stock.weapon;
    if (weapon == 0)
        return {};
    const Box share = world.setup->weapon(weapon).covers;
    return QRectF(screen.left() + share.left() * screen.width(), screen.top() + share.top() * screen.height(),
                  share.width() * screen.width(), share.height() * screen.height())
        .toAlignedRect();
}

// A group of counters along the bottom from its left edge, lifted above the weapon when the weapon
// reaches down to where it would stand.
void drawGroup(const World &world, QPainter &painter, const QRect &screen, int left, const std::vector<Counter> &group)
{
    QRect area(left, screen.bottom() - kMargin - kIconSize, groupWidth(painter, group), kIconSize);
    const QRect weapon = weaponArea(world, screen);
    if (area.intersects(weapon))
        area.moveBottom(std::max(screen.top() + kMargin + kIconSize, weapon.top() - kMargin));
    for (const Counter &counter : group) {
        drawCounter(world, painter, QPoint(left, area.top()), counter);
        left += slotWidth(painter, counter);
    }
}

} // namespace

void DrawPlayerOverlay(const World &world, QPainter &painter, const QRect &screen)
{
    drawWeapon(world, painter, screen);
    drawDamage(world, painter, screen);
    drawDoorHint(world, painter, screen);

    const QImage &crosshair = world.setup->icon(ScreenIcon::Crosshair).picture;
    if (!crosshair.isNull())
        painter.drawImage(screen.center() - QPoint(crosshair.width() / 2, crosshair.height() / 2), crosshair);

    // Health and armour in the bottom left corner, rounds and card in the bottom right, so the
    // weapon in the middle stays clear of them.
    const PlayerStock &stock = world.player.stock;
    const std::vector<Counter> left = {{ScreenIcon::Health, QString::number(stock.health)},
                                       {ScreenIcon::Armour, QString::number(stock.armour)}};
    const std::vector<Counter> right = {
        {ScreenIcon::Ammo, stock.weapon == 0 ? QStringLiteral("-") : QString::number(stock.roundsOf(stock.weapon))},
        {ScreenIcon::Card, QString::number(world.player.cardLevel)}};
    drawGroup(world, painter, screen, screen.left() + kMargin, left);
    drawGroup(world, painter, screen, screen.right() + 1 - kMargin - groupWidth(painter, right), right);
}

} // namespace vornik::engine
