#include "engine/core/assets/object_definition.h"
#include "engine/core/render/shading.h"
#include "engine/core/render/view_parts.h"
#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

#include <algorithm>
#include <cmath>

namespace vornik::engine {

namespace {

// Items lie on the floor at half the size of their footprint; enemies stand at full size.
constexpr double kItemScale = 0.5;
// A hit enemy flashes: this much red added, the other colours halved.
constexpr int kPainRed = 160;
// How long each frame of an enemy's animation shows.
constexpr int kFrameTicks = 12;

struct Sprite {
    Point centre;
    const Texture *texture;
    double width;     // in world units; the height follows the picture
    double heightShare = 1;   // a falling enemy's picture shrinks to the floor
    bool pained = false;      // flashes red
};

pictures::Pixel flashed(pictures::Pixel colour)
{
    return pictures::Rgb(std::min(255, pictures::RedOf(colour) + kPainRed), pictures::GreenOf(colour) / 2,
                         pictures::BlueOf(colour) / 2);
}

// How far a dead enemy has fallen: from its full height down to its body.
double standingShare(const Enemy &enemy)
{
    if (enemy.health > 0)
        return 1;
    const double fallen = double(enemy.deadTicks) / kFallTicks;
    return 1 - fallen * (1 - kBodyHeightShare);
}

const Texture &enemyFrame(const Enemy &enemy)
{
    const bool shooting = enemy.shootingTicks > 0;
    const std::vector<Texture> &frames = enemy.object->enemyFrames[shooting ? 1 : 0];
    const int step = shooting ? enemy.shootingTicks / kFrameTicks : (enemy.walking ? enemy.walkedTicks / kFrameTicks : 0);
    return frames[std::size_t(step) % frames.size()];
}

std::vector<Sprite> spritesOf(const World &world)
{
    std::vector<Sprite> sprites;
    for (const Pickup &pickup : world.pickups)
        sprites.push_back({pickup.area.center(), &pickup.object->texture, pickup.area.width() * kItemScale});
    for (const Enemy &enemy : world.enemies)
        sprites.push_back({enemy.centre, &enemyFrame(enemy), enemy.object->footprint.width(), standingShare(enemy),
                           enemy.health > 0 && enemy.painTicks > 0});
    return sprites;
}

void drawSprite(const World &world, const Camera &camera, const WallColumns &walls, const Sprite &sprite,
                double depth, double across, const FramePixels &frame)
{
    const Texture &texture = *sprite.texture;
    if (texture.isNull() || texture.width() == 0)
        return;
    const double scale = camera.focal / depth;
    const double width = sprite.width * scale;
    const double height = sprite.width * texture.height() / texture.width() * scale * sprite.heightShare;
    const double middle = camera.width / 2.0 + across * scale;
    const double left = middle - width / 2;
    const double bottom = camera.horizon + kEyeHeight * scale;
    const double top = bottom - height;
    const TexelShade shade(ShadeAt(world.light.at(sprite.centre, BlinkingLightsOn(world)), depth));
    const int firstColumn = ScreenLine(left, 0, camera.width);
    const int lastColumn = ScreenLine(left + width, 0, camera.width);
    const int firstRow = ScreenLine(top, 0, camera.height);
    const int lastRow = ScreenLine(bottom, 0, camera.height);
    if (firstRow >= lastRow)
        return;
    // Every column of the sprite runs down the same texel rows.
    std::vector<int> textureRows(std::size_t(lastRow - firstRow));
    for (int row = firstRow; row < lastRow; ++row)
        textureRows[std::size_t(row - firstRow)] =
            std::clamp(int((row + 0.5 - top) / height * texture.height()), 0, texture.height() - 1);
    for (int column = firstColumn; column < lastColumn; ++column) {
        if (depth >= walls.depth[column])
            continue;
        const int textureColumn = std::clamp(int((column + 0.5 - left) / width * texture.width()), 0, texture.width() - 1);
        const Texture::Span opaque = texture.opaqueRows(textureColumn);
        // The texel rows only grow down the column, so the drawn ones are a run of rows.
        const auto from = std::lower_bound(textureRows.begin(), textureRows.end(), opaque.first);
        const auto to = std::lower_bound(from, textureRows.end(), opaque.end);
        pictures::Pixel *pixel = frame.row(firstRow + int(from - textureRows.begin())) + column;
        for (auto textureRow = from; textureRow != to; ++textureRow, pixel += frame.stride) {
            const pictures::Pixel texel = texture.texel(textureColumn, *textureRow);
            if (pictures::AlphaOf(texel) >= Texture::kOpaqueAlpha)
                *pixel = sprite.pained ? flashed(shade(texel)) : shade(texel);
        }
    }
}

} // namespace

void DrawSprites(const World &world, const Camera &camera, const WallColumns &walls, const FramePixels &frame)
{
    struct Placed {
        const Sprite *sprite;
        double depth;
        double across;   // to the right of the view's middle, in world units at that depth
    };
    const std::vector<Sprite> sprites = spritesOf(world);
    const Point right = camera.plane / std::hypot(camera.plane.x(), camera.plane.y());
    std::vector<Placed> placed;
    for (const Sprite &sprite : sprites) {
        const Point offset = sprite.centre - camera.position;
        const double depth = Point::dotProduct(offset, camera.ahead);
        if (depth > 1e-3)
            placed.push_back({&sprite, depth, Point::dotProduct(offset, right)});
    }
    // The farthest first, so nearer ones cover them.
    std::sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) { return a.depth > b.depth; });
    for (const Placed &each : placed)
        drawSprite(world, camera, walls, *each.sprite, each.depth, each.across, frame);
}

} // namespace vornik::engine
