// Timing of the commands on the selection and of their undo history, on 100,000 placed copies:
// select all, delete and undo that delete; a rubber band over 10,000 copies; moving 10,000
// selected copies one grid step; and the memory that 100 such moves keep in the history.

#include "bench_timing.h"
#include "core/map/map_document.h"
#include "core/map/rubber_band.h"
#include "core/map/selection_commands.h"
#include "support/test_editor.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace vornik;
using namespace vornik::bench;

namespace {

constexpr int kColumns = 400;
// 400 columns by 250 rows at a 32-pixel step gives the 100,000 copies.
constexpr int kRows = 250;   // 100,000 copies
constexpr int kGrid = 32;
// The band from (0, 0) to (3199, 3199) covers the copies in columns and rows 0 to 99, which makes
// 10,000.
constexpr int kBandSide = 100;   // copies a side: 10,000 in the band
constexpr int kRuns = 5;
constexpr int kHistorySteps = 100;

// The heap in use, not the pages the process holds: freed memory that is used again counts once.
double heapMegabytes()
{
    // uordblks is the heap's bytes in allocated blocks; dividing by 1024 × 1024 gives megabytes.
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    test::TestEditor editor;
    EditorContext &context = editor.context;
    MapDocument &map = editor.map;
    QUndoStack &stack = map.history().stack();

    // One shared picture serves every copy, so the setup's memory is not multiplied by 100,000.
    auto picture = std::make_shared<const QImage>(QSize(kGrid, kGrid), QImage::Format_ARGB32);
    {
        // The guards are limited to this block, so they end before any command is timed.
        MapHistory::Unrecorded unrecorded(map.history());
        MapDocument::BulkChange bulk(map);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column)
                map.add(QPoint(column * kGrid, row * kGrid), QStringLiteral("[Стена]Кирпич"), picture);
        }
    }

    std::vector<double> selects, deletes, undos, bands, moves;
    for (int run = 0; run < kRuns; ++run) {
        // Select all, delete and undo run in this order; the undo must bring back all 100,000
        // copies or the program stops.
        selects.push_back(Milliseconds([&] { SelectAll(context); }));
        deletes.push_back(Milliseconds([&] { DeleteSelection(context); }));
        undos.push_back(Milliseconds([&] { stack.undo(); }));
        if (map.count() != kColumns * kRows) {
            std::fprintf(stderr, "the undo left %d copies\n", map.count());
            return 1;
        }
        // The band is built, extended and finished inside the timed span, and finishing it leaves
        // the selection in the map.
        bands.push_back(Milliseconds([&] {
            RubberBand band;
            band.start(QPoint(0, 0), false);
            band.extend(QPoint(kBandSide * kGrid - 1, kBandSide * kGrid - 1));
            band.finish(map);
        }));
        if (map.selection().count() != kBandSide * kBandSide) {
            std::fprintf(stderr, "the band selected %d copies\n", map.selection().count());
            return 1;
        }
        // The band's 10,000 copies move one grid step right.
        moves.push_back(Milliseconds([&] { NudgeSelection(context, QPoint(kGrid, 0)); }));
        // Undoing the move puts the copies back before the next run's select all.
        stack.undo();
    }
    std::printf("%d placed copies\n", map.count());
    std::printf("select all:                  %7.2f ms (median of %d, worst %.2f)\n", Median(selects), kRuns,
                *std::max_element(selects.begin(), selects.end()));
    std::printf("delete the selection:        %7.2f ms (median of %d, worst %.2f)\n", Median(deletes), kRuns,
                *std::max_element(deletes.begin(), deletes.end()));
    std::printf("undo the delete:             %7.2f ms (median of %d, worst %.2f)\n", Median(undos), kRuns,
                *std::max_element(undos.begin(), undos.end()));
    std::printf("band over %d copies:      %7.2f ms (median of %d, worst %.2f)\n", kBandSide * kBandSide,
                Median(bands), kRuns, *std::max_element(bands.begin(), bands.end()));
    std::printf("move %d copies one step:  %7.2f ms (median of %d, worst %.2f)\n", kBandSide * kBandSide,
                Median(moves), kRuns, *std::max_element(moves.begin(), moves.end()));

    // Clearing the stack first frees the earlier runs' commands, so the heap difference counts
    // only the moves below.
    stack.clear();
    const double before = heapMegabytes();
    for (int step = 0; step < kHistorySteps; ++step)
        NudgeSelection(context, QPoint(step % 2 == 0 ? kGrid : -kGrid, 0));
    const double after = heapMegabytes();
    std::printf("history of %d moves of %d copies: %.1f MB more heap in use (%d steps kept)\n",
                kHistorySteps, kBandSide * kBandSide, after - before, stack.count());
    return 0;
}
