// Timing of the game engine: drawing 640 by 480 frames of the 3D view with its overlay while the
// player turns round, and simulation ticks with every enemy hunting the player. The maps are made
// here: an arena of 100 enemies, 100 items and 50 lamps around the player, then the same crowd
// among more and more walls, then more and more figures, then more and more enemies; the timing
// itself is bench/game's, which the Windows build shares. With "--project FOLDER [WALLS]" it only
// copies the arena's project there (with that many walls strewn among it), to be started, looked at
// or timed by bench_game_frames on either target.

#include "bench/game/game_timing.h"

#include "support/game_font.h"
#include "support/game_project.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace vornik;

namespace {

// Share of the map's cells that are walls, away from the crowd around the player.
constexpr double kWallShare = 0.2;
constexpr int kArenaLamps = 50;
constexpr int kArenaFigures = 200;   // half enemies, half items

struct Scene {
    int walls = 0;     // at least: the border may need more
    int enemies = 0;
    int items = 0;
    int lamps = 0;
};

// A square map with its border walled, walls strewn at random and the figures on the cells nearest
// the player, in random order among cells of about the same distance.
QStringList generatedMap(const Scene &scene)
{
    const int figures = scene.enemies + scene.items + scene.lamps;
    const int side = std::max({int(std::ceil(std::sqrt(scene.walls / kWallShare))),
                               int(std::ceil(std::sqrt(4.0 * figures))) + 6, 12});
    QStringList rows(side, QString(side, QLatin1Char('.')));
    const int middle = side / 2;
    rows[middle][middle] = QLatin1Char('P');
    int walls = 0;
    for (int i = 0; i < side; ++i) {
        for (const auto &[row, column] : {std::pair{0, i}, std::pair{side - 1, i}, std::pair{i, 0}, std::pair{i, side - 1}}) {
            if (rows[row][column] != QLatin1Char('#')) {
                rows[row][column] = QLatin1Char('#');
                ++walls;
            }
        }
    }
    std::mt19937 random(15);
    std::vector<std::pair<int, int>> free;
    for (int row = 1; row < side - 1; ++row)
        for (int column = 1; column < side - 1; ++column)
            if (std::max(std::abs(row - middle), std::abs(column - middle)) > 1)
                free.emplace_back(row, column);
    std::shuffle(free.begin(), free.end(), random);
    const auto band = [&](const std::pair<int, int> &cell) {
        return int(std::hypot(cell.first - middle, cell.second - middle) / 3);
    };
    std::stable_sort(free.begin(), free.end(), [&](const auto &a, const auto &b) { return band(a) < band(b); });
    std::size_t next = 0;
    for (const auto &[mark, count] : {std::pair{'E', scene.enemies}, std::pair{'H', scene.items}, std::pair{'L', scene.lamps}})
        for (int i = 0; i < count && next < free.size(); ++i, ++next)
            rows[free[next].first][free[next].second] = QLatin1Char(mark);
    // The walls go among the cells left, anywhere on the map.
    std::vector<std::pair<int, int>> rest(free.begin() + std::ptrdiff_t(next), free.end());
    std::shuffle(rest.begin(), rest.end(), random);
    for (std::size_t i = 0; walls < scene.walls && i < rest.size(); ++i, ++walls)
        rows[rest[i].first][rest[i].second] = QLatin1Char('#');
    return rows;
}

void furnish(test::GameProject &project, const QStringList &rows)
{
    const QHash<QChar, QString> legend = project.addObjectsOfEveryKind();
    // Lamps in orange; a player who outlives the timing.
    project.setSetting(QStringLiteral("Лампа"), QStringLiteral("hel"), QStringLiteral("col"), QStringLiteral("4"));
    project.setSetting(QStringLiteral("Игрок"), QStringLiteral("dan"), QStringLiteral("zdo"), QStringLiteral("1000000"));
    project.drawMap(QStringLiteral("Карта1"), rows, legend);
}

void measure(const std::string &title, const Scene &scene)
{
    test::GameProject project;
    furnish(project, generatedMap(scene));
    const std::optional<bench::GameFigures> figures = bench::TimeGame(project.folder().toStdString(), 1, test::GameFont());
    bench::PrintFigures(title + ", " + std::to_string(scene.lamps) + " lamps", figures.value());
}

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const Scene arena{0, kArenaFigures / 2, kArenaFigures / 2, kArenaLamps};
    const QStringList arguments = QApplication::arguments();
    bool wallsGiven = true;
    if ((arguments.size() == 3 || arguments.size() == 4) && arguments[1] == QStringLiteral("--project")) {
        Scene scene = arena;
        if (arguments.size() == 4)
            scene.walls = arguments[3].toInt(&wallsGiven);
        if (!wallsGiven) {
            std::fprintf(stderr, "usage: bench_engine [--project FOLDER [WALLS]]\n");
            return 2;
        }
        test::GameProject project;
        furnish(project, generatedMap(scene));
        return copyFolder(project.folder(), arguments[2]) ? 0 : 1;
    }

    std::printf("engine: %d frames at 640x480 while turning round, then %d ticks; every enemy hunts\n",
                bench::kTimedFrames, bench::kTimedTicks);
    measure("arena", arena);
    for (const int walls : {100, 1000, 5000, 20000}) {
        Scene scene = arena;
        scene.walls = walls;
        measure("walls", scene);
    }
    for (const int figures : {0, 500, 1000, 2000})
        measure("figures", Scene{1000, figures / 2, figures / 2, kArenaLamps});
    for (const int enemies : {100, 1000})
        measure("hunting enemies", Scene{1000, enemies, 0, 0});
    return 0;
}
