// Timing of the checks before playing on a map of 10,000 copies of the thirteen kinds' objects,
// unsaved on the canvas: the map check ("Проверить карту") and the whole game check ("Проверить
// игру"), each reading the objects' files anew, as every check does.
#include "bench_timing.h"
#include "core/checks/check.h"
#include "core/map/map_list.h"
#include "support/game_project.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vornik;
using namespace vornik::bench;

namespace {

constexpr int kSide = 100;   // copies a row and rows: 10,000 copies
constexpr int kRuns = 9;

// Every letter of the legend but the player, so the map holds all kinds; one player in a corner.
QStringList rows()
{
    const QString letters = QStringLiteral("#DHCAWKEZLSV");
    QStringList made;
    for (int row = 0; row < kSide; ++row) {
        QString line;
        for (int column = 0; column < kSide; ++column)
            line += letters[(row * kSide + column) % letters.size()];
        made << line;
    }
    made[1][1] = QLatin1Char('P');
    return made;
}

double timeChecks(test::TestEditor &editor, const CheckScope &scope, std::size_t &problems)
{
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        runs.push_back(Milliseconds([&] { problems = RunChecks(GatherCheckInput(editor.context, scope)).size(); }));
    }
    return Median(runs);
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
    project.drawMap(QStringLiteral("Карта1"), rows(), project.addObjectsOfEveryKind());
    test::TestEditor &editor = project.editor();
    editor.mapList.setSelected(1);
    SelectMap(editor.context);

    std::size_t mapProblems = 0;
    std::size_t gameProblems = 0;
    const double mapMs = timeChecks(editor, {false, std::nullopt}, mapProblems);
    const double gameMs = timeChecks(editor, {true, std::nullopt}, gameProblems);
    std::printf("checks: %d copies on the canvas; map check median %.1f ms (%zu lines), whole game %.1f ms (%zu lines)\n",
                editor.map.count(), mapMs, mapProblems, gameMs, gameProblems);
    return 0;
}
