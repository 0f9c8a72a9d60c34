/*
 * Draws the player's overlay on top of a finished game frame. It stretches the held weapon's
 * picture over the whole screen and draws a damage picture whose opacity follows the hurt
 * countdown. It then centres a crosshair and lays a row of icon-and-number slots along the bottom
 * for health, armour, rounds of the held weapon and card level. The slots go left to right, each
 * drawNumber call returning the x where the next begins, so the order of the calls sets their
 * places.
 */
#include "engine/render/player_overlay.h"

#include "engine/assets/player_setup.h"
#include "engine/render/screen_text.h"
#include "engine/world/world.h"

#include <QPainter>

#include <algorithm>

namespace vornik::engine {

namespace {

// The numbers are as high as the sample beside the colour lists of the player editor.
constexpr int kNumberPixels = 19;
constexpr int kIconSize = 32;
constexpr int kMargin = 8;
constexpr int kNumberGap = 4;
constexpr int kSlotWidth = 120;
// The damage picture fades out over this many ticks.
constexpr double kHurtFadeTicks = 30;

void drawWeapon(const World &world, QPainter &painter, const QRect &screen)
{
    const PlayerState &player = world.player;
    if (player.stock.weapon == 0)
        return;
    const WeaponSetup &weapon = world.setup->weapon(player.stock.weapon);
    // The firing picture shows only while firingTicks runs and the weapon has one; otherwise the
    // idle picture is used, and nothing is drawn when that is missing too.
    const QImage &picture = player.firingTicks > 0 && !weapon.firing.isNull() ? weapon.firing : weapon.idle;
    if (!picture.isNull())
        painter.drawImage(screen, picture);
}

void drawDamage(const World &world, QPainter &painter, const QRect &screen)
{
    const QImage &overlay = world.setup->damageOverlay;
    if (world.player.hurtTicks <= 0 || overlay.isNull())
        return;
    // Opacity is hurtTicks / 30, capped at 1: at 45 ticks the picture is fully opaque, at 15 it is
    // half faded; opacity is set back to 1 afterwards so later drawing is not faded.
    painter.setOpacity(std::min(1.0, world.player.hurtTicks / kHurtFadeTicks));
    painter.drawImage(screen, overlay);
    painter.setOpacity(1);
}

// Draws an icon with its number; returns where the next one may begin.
int drawNumber(const World &world, QPainter &painter, QPoint at, ScreenIcon which, const QString &number)
{
    const ScreenIconSetup &icon = world.setup->icon(which);
    if (!icon.picture.isNull())
        painter.drawImage(QRect(at, QSize(kIconSize, kIconSize)), icon.picture);
    const int textLeft = at.x() + kIconSize + kNumberGap;
    // The baseline sits (32 − 19) / 2 = 6 pixels above the icon's bottom, so the 19-pixel number
    // lines up roughly with the middle of the 32-pixel icon.
    DrawScreenText(painter, QPoint(textLeft, at.y() + kIconSize - (kIconSize - kNumberPixels) / 2), number, icon.colour,
                   kNumberPixels);
    // A long number pushes the next icon along rather than running under it.
    return std::max(at.x() + kSlotWidth, textLeft + painter.fontMetrics().horizontalAdvance(number) + kMargin);
}

} // namespace

void DrawPlayerOverlay(const World &world, QPainter &painter, const QRect &screen)
{
    drawWeapon(world, painter, screen);
    drawDamage(world, painter, screen);

    // The picture's own centre is put on the screen centre; for odd sizes the half is rounded
    // down, shifting it towards the bottom-right by at most a pixel.
    const QImage &crosshair = world.setup->icon(ScreenIcon::Crosshair).picture;
    if (!crosshair.isNull())
        painter.drawImage(screen.center() - QPoint(crosshair.width() / 2, crosshair.height() / 2), crosshair);

    const PlayerStock &stock = world.player.stock;
    // screen.bottom() is the last row inside the rectangle, so the icons end 8 pixels above it.
    const int top = screen.bottom() - kMargin - kIconSize;
    int left = screen.left() + kMargin;
    left = drawNumber(world, painter, QPoint(left, top), ScreenIcon::Health, QString::number(stock.health));
    left = drawNumber(world, painter, QPoint(left, top), ScreenIcon::Armour, QString::number(stock.armour));
    left = drawNumber(world, painter, QPoint(left, top), ScreenIcon::Ammo,
                      stock.weapon == 0 ? QStringLiteral("-") : QString::number(stock.roundsOf(stock.weapon)));
    drawNumber(world, painter, QPoint(left, top), ScreenIcon::Card, QString::number(world.player.cardLevel));
}

} // namespace vornik::engine
