// Timing of the game engine: drawing 640 by 480 frames of the 3D view with its overlay while the
// player turns round, and simulation ticks with every enemy hunting the player. The maps are made
// here: an arena of 100 enemies, 100 items and 50 lamps around the player, then the same crowd
// among more and more walls, then more and more figures, then more and more enemies. With
// "--project <folder>" it only copies the arena's project there, to be started and looked at.

#include "engine/core/pictures/picture.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "engine/core/simulation/player_input.h"

#include "support/game_project.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include <time.h>

using namespace vornik;

namespace {

constexpr int kFrames = 200;
constexpr int kTicks = 300;
// Share of the map's cells that are walls, away from the crowd around the player.
constexpr double kWallShare = 0.2;
constexpr int kArenaLamps = 50;
constexpr int kArenaFigures = 200;   // half enemies, half items

// The time this thread has run, in milliseconds: on a machine shared with other work the wall
// clock would count their turns too.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Scene {
    int walls = 0;     // at least: the border may need more
    int enemies = 0;
    int items = 0;
    int lamps = 0;
};

struct Figures {
    double frameMedian = 0;
    double framePercentile99 = 0;
    double tickMean = 0;
    double tickPercentile99 = 0;
    int walls = 0;
    std::size_t lightBytes = 0;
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

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

double mean(const std::vector<double> &values)
{
    double sum = 0;
    for (double value : values)
        sum += value;
    return sum / double(values.size());
}

void furnish(test::GameProject &project, const QStringList &rows)
{
    const QHash<QChar, QString> legend = project.addObjectsOfEveryKind();
    // Lamps in orange; a player who outlives the timing.
    project.setSetting(QStringLiteral("Лампа"), QStringLiteral("hel"), QStringLiteral("col"), QStringLiteral("4"));
    project.setSetting(QStringLiteral("Игрок"), QStringLiteral("dan"), QStringLiteral("zdo"), QStringLiteral("1000000"));
    project.drawMap(QStringLiteral("Карта1"), rows, legend);
}

Figures measure(const Scene &scene)
{
    const QStringList rows = generatedMap(scene);
    test::GameProject project;
    furnish(project, rows);
    engine::GameSession session(project.folder(), 1);
    engine::World &world = session.level()->world;
    for (engine::Enemy &enemy : world.enemies)
        enemy.alerted = true;
    Figures figures;
    figures.walls = int(world.blocks.size());
    figures.lightBytes = world.light.bytes();

    pictures::Picture frame(engine::kScreenSize.width(), engine::kScreenSize.height());
    engine::PlayerInput turning;
    turning.turn = 1;
    std::vector<double> frameMs;
    for (int i = 0; i < kFrames; ++i) {
        session.step(turning);
        const double start = threadMs();
        session.render(frame);
        frameMs.push_back(threadMs() - start);
    }
    std::vector<double> tickMs;
    for (int i = 0; i < kTicks; ++i) {
        const double start = threadMs();
        session.step(turning);
        tickMs.push_back(threadMs() - start);
    }
    figures.frameMedian = percentile(frameMs, 0.5);
    figures.framePercentile99 = percentile(frameMs, 0.99);
    figures.tickMean = mean(tickMs);
    figures.tickPercentile99 = percentile(tickMs, 0.99);
    return figures;
}

void print(const char *title, const Scene &scene, const Figures &figures)
{
    std::printf("%-16s walls %6d  enemies %5d  items %5d  lamps %3d | frame median %6.2f ms  p99 %6.2f ms | "
                "tick mean %7.3f ms  p99 %7.3f ms | light %8.1f KB\n",
                title, figures.walls, scene.enemies, scene.items, scene.lamps, figures.frameMedian,
                figures.framePercentile99, figures.tickMean, figures.tickPercentile99, double(figures.lightBytes) / 1024);
    std::fflush(stdout);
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
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--project")) {
        test::GameProject project;
        furnish(project, generatedMap(arena));
        return copyFolder(project.folder(), arguments[2]) ? 0 : 1;
    }

    std::printf("engine: %d frames at 640x480 while turning round, then %d ticks; every enemy hunts; "
                "times are the thread's processor time\n",
                kFrames, kTicks);
    print("arena", arena, measure(arena));
    for (const int walls : {100, 1000, 5000, 20000}) {
        Scene scene = arena;
        scene.walls = walls;
        print("walls", scene, measure(scene));
    }
    for (const int figures : {0, 500, 1000, 2000}) {
        const Scene scene{1000, figures / 2, figures / 2, kArenaLamps};
        print("figures", scene, measure(scene));
    }
    for (const int enemies : {100, 1000}) {
        const Scene scene{1000, enemies, 0, 0};
        print("hunting enemies", scene, measure(scene));
    }
    return 0;
}
