/*
 * Builds a Level from a map's placements. A LevelBuilder turns each placement into a block,
 * pickup, enemy, zone, light, sound or video and grows the bounds. finish then sets up the player
 * and builds the grids, doors and light map in the order they depend on each other. LoadLevel
 * drives the builder and returns a level even when the map name is refused or no player is placed.
 * FirstStock gives a new player starting health, armour and one weapon.
 */
#include "engine/core/world/level.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/map_layout.h"
#include "engine/core/assets/problem_log.h"
#include "engine/core/world/light_paths.h"
#include "engine/core/world/units.h"

#include "engine/core/formats/kind_tag.h"
#include "engine/core/formats/map_list.h"
#include "engine/core/formats/paths.h"
#include "engine/core/formats/placed_icon_path.h"
#include "engine/core/formats/sound_files.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

namespace vornik::engine {

namespace {

// How far a first look is tried along each of the four directions.
constexpr double kLookAhead = 4096;

class LevelBuilder {
public:
    LevelBuilder(const std::string &projectFolder, Level &level, ProblemLog &problems)
        : m_projectFolder(projectFolder), m_level(level), m_problems(problems)
    {
    }

    void place(const Placement &placement);
    // The player, the bounds and the grids, once every object is placed.
    void finish(const std::optional<PlayerStock> &carried, const std::optional<GridPoint> &startPoint);

private:
    const ObjectDefinition *definition(const std::string &tag);
    void placePlayer(const std::string &name, const Box &area);
    void placeDoors();
    double openestWay(Point from) const;

    std::string m_projectFolder;
    Level &m_level;
    ProblemLog &m_problems;
    std::unordered_map<std::string, const ObjectDefinition *> m_byTag;
    std::vector<LightSource> m_lights;
    Box m_bounds;
    std::optional<Point> m_playerAt;
};

// A tag is cached with its result, a null one included, so an unknown tag is reported, and a
// definition loaded, only once per level.
const ObjectDefinition *LevelBuilder::definition(const std::string &tag)
{
    const auto known = m_byTag.find(tag);
    if (known != m_byTag.end())
        return known->second;
    const std::optional<ObjectKind> kind = KindOfWord(formats::KindOfTag(tag));
    const std::string name = formats::NameOfTag(tag);
    const ObjectDefinition *made = nullptr;
    // The level's object list owns the definition; the cache, blocks and other entries keep plain
    // pointers to it.
    if (kind && formats::StaysInObjectsFolder(name)) {
        m_level.objects.push_back(LoadObjectDefinition(m_projectFolder, *kind, name, m_problems));
        made = m_level.objects.back().get();
    } else {
        m_problems.report(messages::unknownObject(tag));
    }
    m_byTag.emplace(tag, made);
    return made;
}

void LevelBuilder::place(const Placement &placement)
{
    const ObjectDefinition *object = definition(placement.tag);
    if (object == nullptr)
        return;
    // Every placed object, player and lights included, widens the bounds; the null starting box
    // adds nothing to the first one.
    const Box area(Point(placement.position.x, placement.position.y), object->footprint);
    m_bounds = m_bounds.united(area);
    World &world = m_level.world;
    switch (object->kind) {
    case ObjectKind::Player:
        placePlayer(object->name, area);
        break;
    case ObjectKind::Wall:
    case ObjectKind::Door:
        world.blocks.push_back({area, object, object->kind == ObjectKind::Door});
        break;
    case ObjectKind::Health:
    case ObjectKind::Card:
    case ObjectKind::Weapon:
    case ObjectKind::Ammo:
    case ObjectKind::Armour:
        world.pickups.push_back({area, object});
        break;
    case ObjectKind::Enemy: {
        Enemy enemy;
        enemy.centre = area.center();
        enemy.object = object;
        enemy.health = object->enemy.health;
        world.enemies.push_back(enemy);
        break;
    }
    case ObjectKind::Zone:
        world.zones.push_back({area, object->winsGame});
        break;
    case ObjectKind::Light:
        // Lights are only gathered here; the light map needs every block and is built in finish.
        m_lights.push_back({area.center(), object->light.colour, object->light.reach, object->light.strength,
                            object->light.blinks});
        break;
    case ObjectKind::Audio:
        world.sounds.push_back({area, object});
        break;
    case ObjectKind::Video:
        world.videos.push_back({area, object});
        break;
    }
}

void LevelBuilder::placePlayer(const std::string &name, const Box &area)
{
    // Only the first player placement counts; later ones are reported and skipped.
    if (m_playerAt) {
        m_problems.report(messages::morePlayers(m_level.world.mapName));
        return;
    }
    m_playerAt = area.center();
    m_level.player = LoadPlayerSetup(m_projectFolder, name, m_problems);
}

double LevelBuilder::openestWay(Point from) const
{
    // The player and the enemies first look the way that is open longest.
    const World &world = m_level.world;
    double best = 0;
    double bestDistance = -1;
    // The quarters are tried in turn from angle 0. A miss counts as the full 4096, and a later way
    // must be farther by more than 1e-9, so ties keep the earlier angle.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double angle = quarter * std::numbers::pi / 2;
        const RayHit hit = world.grid.cast(world.blocks, from, Point(std::cos(angle), std::sin(angle)), kLookAhead);
        const double distance = hit.hit ? hit.distance : kLookAhead;
        if (distance > bestDistance + 1e-9) {
            best = angle;
            bestDistance = distance;
        }
    }
    return best;
}

void LevelBuilder::placeDoors()
{
    World &world = m_level.world;
    for (int index = 0; index < int(world.blocks.size()); ++index) {
        Block &door = world.blocks[index];
        if (!door.isDoor)
            continue;
        world.doors.push_back(index);
        // A square door slides along x when it stands between blocks on its left or right.
        const Box &area = door.area;
        // Each probe is a strip one unit wide just outside the door's left or right edge, inset
        // one unit at its top and bottom, so a block that only meets a corner does not count.
        const bool besideLeft = world.grid.overlapsSolid(world.blocks, Box(area.left() - 1, area.top() + 1, 1, area.height() - 2));
        const bool besideRight = world.grid.overlapsSolid(world.blocks, Box(area.right(), area.top() + 1, 1, area.height() - 2));
        // A 128 by 64 door slides along x and a 64 by 128 door along y; a 64 by 64 door slides
        // along x only with a solid block beside its left or right.
        door.slidesAlongX = area.width() > area.height() || (area.width() == area.height() && (besideLeft || besideRight));
    }
}

void LevelBuilder::finish(const std::optional<PlayerStock> &carried, const std::optional<GridPoint> &startPoint)
{
    World &world = m_level.world;
    // Without a player placement the fallback setup is used, and the problem is reported.
    if (!m_playerAt) {
        m_problems.report(messages::noPlayer(world.mapName));
        m_level.player = FallbackPlayerSetup();
    }
    // setup, floor and ceiling point into the heap-allocated Level, so they stay valid while it
    // lives, however its unique_ptr is moved.
    world.setup = &m_level.player;
    // A start point overrides the placed position by centring the footprint on it; with neither,
    // the player stands at the centre of the bounds.
    if (startPoint)
        m_playerAt = Box(Point(startPoint->x, startPoint->y), m_level.player.footprint).center();
    world.player.position = m_playerAt.value_or(m_bounds.center());
    // A margin keeps the player, who may stand at the edge, inside the grids.
    world.bounds = m_bounds.united(Box(world.player.position, Size(1, 1)))
                       .adjusted(-kGridStep, -kGridStep, kGridStep, kGridStep);
    // The grid must exist before placeDoors and openestWay, which probe and cast through it. With
    // nothing placed the bounds are still the player's 1 by 1 box widened by a grid step, so the
    // grids have cells.
    world.grid = BlockGrid(world.blocks, world.bounds);
    placeDoors();
    world.light = LightMap(world.bounds, m_lights, WallsStopLight(world.blocks, world.bounds));
    world.crowd.sort(world.enemies, world.bounds);
    // Angle 0 looks along the map's x axis: east.
    world.player.angle = startPoint ? 0 : openestWay(world.player.position);
    for (Enemy &enemy : world.enemies)
        enemy.heading = openestWay(enemy.centre);
    // A carried stock is kept as passed; maxHealth still comes from this level's setup.
    world.player.stock = carried.value_or(FirstStock(m_level.player));
    world.player.maxHealth = m_level.player.health;
    world.floor = &m_level.floor;
    world.ceiling = &m_level.ceiling;
}

} // namespace

PlayerStock FirstStock(const PlayerSetup &setup)
{
    PlayerStock stock;
    stock.health = setup.health;
    stock.armour = setup.armour;
    // Only the lowest-numbered used weapon is given, filled to its most rounds and selected; with
    // none used, the stock keeps its defaults.
    for (int number = 1; number <= formats::names::kWeaponCount; ++number) {
        if (setup.weapon(number).used) {
            stock.owned.at(number - 1) = true;
            stock.roundsOf(number) = setup.weapon(number).maxRounds;
            stock.weapon = number;
            break;
        }
    }
    return stock;
}

std::unique_ptr<Level> LoadLevel(const std::string &projectFolder, const std::string &mapName,
                                 const std::optional<PlayerStock> &carried, ProblemLog &problems,
                                 const std::optional<GridPoint> &startPoint)
{
    auto level = std::make_unique<Level>();
    // The name is set first because the builder's reports, such as morePlayers and noPlayer, read
    // it.
    level->world.mapName = mapName;
    LevelBuilder builder(projectFolder, *level, problems);
    // The list file is anyone's to edit: a name that could lead out of the project reads nothing.
    const std::string fault = formats::MapNameFault(mapName);
    if (fault.empty()) {
        for (const Placement &placement : ReadMapLayout(projectFolder, mapName, problems))
            builder.place(placement);
        level->floor = LoadTexture(formats::FloorTexturePath(projectFolder, mapName), problems);
        level->ceiling = LoadTexture(formats::CeilingTexturePath(projectFolder, mapName), problems);
        level->track = formats::FindSoundFile(formats::JoinPath(formats::TracksFolderPath(projectFolder), mapName));
    } else {
        // A refused name reads no layout or textures, yet finish still runs, so the caller gets a
        // level with a fallback player.
        problems.report(messages::badMapName(fault));
    }
    builder.finish(carried, startPoint);
    return level;
}

} // namespace vornik::engine
