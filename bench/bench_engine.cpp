// Timing of the game engine on a furnished map: drawing one 640 by 480 frame of the 3D view with
// its overlay, and one simulation tick. With "--project <folder>" it only copies the project it
// plays there, to be started and looked at.

#include "engine/render/screen_size.h"
#include "engine/session/game_session.h"
#include "engine/simulation/player_input.h"

#include "support/game_project.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace vornik;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kFrames = 300;
constexpr int kTicks = 3000;

// A walled hall with rooms, a door, enemies, items, lamps and the exit.
const QStringList kHall = {
    "########################",
    "#......#.......E.......#",
    "#..P...#...L...........#",
    "#......D.......H...A...#",
    "#..L...#...............#",
    "#......#####..####.....#",
    "###D####..........#..E.#",
    "#.........E....L..#....#",
    "#..W...........K..D..Z.#",
    "#.....C...........#....#",
    "########################",
};

void furnish(test::GameProject &project)
{
    const QHash<QChar, QString> legend = project.addObjectsOfEveryKind();
    // Lamps in orange; a player who outlives the timing.
    project.setSetting(QStringLiteral("Лампа"), QStringLiteral("hel"), QStringLiteral("col"), QStringLiteral("4"));
    project.setSetting(QStringLiteral("Игрок"), QStringLiteral("dan"), QStringLiteral("zdo"), QStringLiteral("1000000"));
    project.drawMap(QStringLiteral("Карта1"), kHall, legend);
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    test::GameProject project;
    if (!project.isValid()) {
        std::fprintf(stderr, "could not make the project\n");
        return 1;
    }
    furnish(project);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--project"))
        return copyFolder(project.folder(), arguments[2]) ? 0 : 1;

    engine::GameSession session(project.folder(), 1);
    QImage frame(engine::kScreenSize, QImage::Format_RGB32);
    std::vector<double> frameMs;
    // Walking in a circle and firing, so the enemies wake and the items are passed.
    engine::PlayerInput turning;
    turning.forward = 1;
    turning.turn = 1;
    turning.fire = true;
    for (int i = 0; i < kFrames; ++i) {
        session.step(turning);
        const auto start = Clock::now();
        session.render(frame);
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const auto start = Clock::now();
    for (int i = 0; i < kTicks; ++i)
        session.step(turning);
    const double tickUs = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kTicks;
    std::printf("engine: frame 640x480 median %.2f ms, worst %.2f ms (%d frames walking in a circle); tick %.1f us\n",
                median(frameMs), *std::max_element(frameMs.begin(), frameMs.end()), kFrames, tickUs);
    return 0;
}
