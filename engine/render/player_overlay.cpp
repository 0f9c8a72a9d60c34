#include "engine/render/player_overlay.h"

#include "engine/assets/player_setup.h"
#include "engine/render/screen_text.h"
#include "engine/world/world.h"

#include <QPainter>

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

void drawNumber(const World &world, QPainter &painter, QPoint at, ScreenIcon which, const QString &number)
{
    const ScreenIconSetup &icon = world.setup->icon(which);
    if (!icon.picture.isNull())
        painter.drawImage(QRect(at, QSize(kIconSize, kIconSize)), icon.picture);
    const int textLeft = at.x() + kIconSize + kNumberGap;
    DrawScreenText(painter, QPoint(textLeft, at.y() + kIconSize - (kIconSize - kNumberPixels) / 2), number, icon.colour,
                   kNumberPixels);
}

} // namespace

void DrawPlayerOverlay(const World &world, QPainter &painter, const QRect &screen)
{
    drawWeapon(world, painter, screen);
    drawDamage(world, painter, screen);

    const QImage &crosshair = world.setup->icon(ScreenIcon::Crosshair).picture;
    if (!crosshair.isNull())
        painter.drawImage(screen.center() - QPoint(crosshair.width() / 2, crosshair.height() / 2), crosshair);

    const PlayerStock &stock = world.player.stock;
    const int top = screen.bottom() - kMargin - kIconSize;
    QPoint at(screen.left() + kMargin, top);
    drawNumber(world, painter, at, ScreenIcon::Health, QString::number(stock.health));
    at.rx() += kSlotWidth;
    drawNumber(world, painter, at, ScreenIcon::Armour, QString::number(stock.armour));
    at.rx() += kSlotWidth;
    drawNumber(world, painter, at, ScreenIcon::Ammo,
               stock.weapon == 0 ? QStringLiteral("-") : QString::number(stock.roundsOf(stock.weapon)));
    at.rx() += kSlotWidth;
    drawNumber(world, painter, at, ScreenIcon::Card, QString::number(world.player.cardLevel));
}

} // namespace vornik::engine
