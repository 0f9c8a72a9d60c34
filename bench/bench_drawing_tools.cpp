// Timing of the drawing tools: a rectangle fill of 10,000 grid points (100 × 100) from press to
// release, undo included, on an empty map and on a map of 100,000 placed copies where the fill
// replaces 10,000 of them (delete on overlap), and a fast Shift-brush tick across 200 grid points.

#include "bench_timing.h"
#include "core/map/canvas_controller.h"
#include "core/map/canvas_tools.h"
#include "core/map/map_document.h"
#include "core/map/map_operations.h"
#include "support/test_editor.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vornik;
using namespace vornik::bench;

namespace {

// Grid step in canvas pixels: the fill's corners, the placed copies and the brush points all fall
// on multiples of 32.
constexpr int kGrid = 32;
constexpr int kFillSide = 100;   // grid points a side: 10,000 in the fill
// 400 columns by 250 rows of copies gives the 100,000 that the second fill lands on.
constexpr int kColumns = 400;
constexpr int kRows = 250;       // 100,000 copies
constexpr int kBrushPoints = 200;
constexpr int kRuns = 7;

// Takes the values by copy and sorts them, so the middle element is the median (index 3 of the 7
// runs) and the last is the slowest.
void report(const char *what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::printf("%-44s %7.2f ms (median of %d, worst %.2f)\n", what, values[values.size() / 2], int(values.size()),
                values.back());
}

// Shift is passed as true only for the brush strokes. Every fill point leaves it false.
CanvasPointer at(int x, int y, bool shift = false)
{
    return {QPoint(x, y), true, shift};
}

// Press, drag and release of the rectangle fill over kFillSide × kFillSide grid points.
void fill(CanvasTools &tools, EditorContext &context)
{
    // 100 × 32 − 1 = 3199 is the last pixel of the hundredth grid cell. Dragging from (0, 0) to
    // there spans grid points 0 to 99 on each axis, and the count check below expects those 10,000
    // copies.
    const int far = kFillSide * kGrid - 1;
    tools.press(context, -1, Qt::LeftButton, at(0, 0));
    tools.move(context, -1, at(far, far));
    tools.release(context, -1, Qt::LeftButton, at(far, far));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    test::TestEditor editor;
    editor.openBareProject();
    // The line the object takes in the object tree is selected next, before any tool is pressed.
    const int line = editor.addObject(QStringLiteral("Стена"), QStringLiteral("Кирпич"));
    editor.objectTree.setSelected(line);
    EditorContext &context = editor.context;
    MapDocument &map = editor.map;
    // The map of the canvas's speed figures; shapes end at the map's edge.
    map.setCanvasSize(QSize(6400, 6400));
    // Each timed fill is undone through this stack, so every run starts from the same map.
    QUndoStack &stack = map.history().stack();
    CanvasTools tools;
    tools.setActive(CanvasTools::Kind::RectangleFill);

    std::vector<double> emptyFills, emptyUndos;
    for (int run = 0; run < kRuns; ++run) {
        emptyFills.push_back(Milliseconds([&] { fill(tools, context); }));
        // A fill that did not make exactly 100 × 100 copies stops the program before any figures
        // are printed.
        if (map.count() != kFillSide * kFillSide) {
            std::fprintf(stderr, "the fill made %d copies\n", map.count());
            return 1;
        }
        // The undo is timed on its own and leaves the map empty again for the next run.
        emptyUndos.push_back(Milliseconds([&] { stack.undo(); }));
    }
    // After all runs the map must be empty, and no dialog may have been asked anything during the
    // fills and undos.
    if (!map.isEmpty() || !editor.dialogs.asked.isEmpty()) {
        std::fprintf(stderr, "the fill left %d copies and %lld messages\n", map.count(),
                     qlonglong(editor.dialogs.asked.size()));
        return 1;
    }

    {
        // The braces bound both guards: the 100,000 adds run while they live, and they end before
        // any timing starts.
        auto picture = PlacedPicture(context, QStringLiteral("Кирпич"));
        MapHistory::Unrecorded unrecorded(map.history());
        MapDocument::BulkChange bulk(map);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column)
                map.add(QPoint(column * kGrid, row * kGrid), QStringLiteral("[Стена]Кирпич"), picture);
        }
    }
    std::vector<double> fullFills, fullUndos;
    for (int run = 0; run < kRuns; ++run) {
        fullFills.push_back(Milliseconds([&] { fill(tools, context); }));
        // The fill replaces the copies it overlaps, so the total must stay at 400 × 250 after each
        // fill.
        if (map.count() != kColumns * kRows) {
            std::fprintf(stderr, "the fill over copies left %d copies\n", map.count());
            return 1;
        }
        // Undoing the fill brings back the 10,000 replaced copies for the next run.
        fullUndos.push_back(Milliseconds([&] { stack.undo(); }));
    }

    std::vector<double> brushes;
    CanvasController &canvas = editor.canvas;
    for (int run = 0; run < kRuns; ++run) {
        // The stroke runs at y = 250 × 32 + 10 = 8010, below the last row of copies at 7968, so
        // the brush paints on empty ground.
        canvas.pressOnCanvas(context, Qt::LeftButton, at(0, kRows * kGrid + 10, true));
        // The first tick at x = 0 is untimed, so the timed tick covers only the sweep to 200 × 32
        // = 6400, which must add exactly 200 copies.
        canvas.tick(context, at(0, kRows * kGrid + 10, true));
        const int before = map.count();
        brushes.push_back(Milliseconds([&] { canvas.tick(context, at(kBrushPoints * kGrid, kRows * kGrid + 10, true)); }));
        if (map.count() != before + kBrushPoints) {
            std::fprintf(stderr, "the brush tick painted %d copies\n", map.count() - before);
            return 1;
        }
        canvas.releaseOnCanvas(context, Qt::LeftButton);
        // Releasing and then undoing removes the stroke, so each run paints the same 200 points.
        stack.undo();
    }

    // After every undo this count should be back at the 100,000 placed copies.
    std::printf("%d placed copies at the end\n", map.count());
    report("rectangle fill of 10000, empty map:", emptyFills);
    report("its undo:", emptyUndos);
    report("rectangle fill of 10000 over 100000 copies:", fullFills);
    report("its undo:", fullUndos);
    report("brush tick across 200 grid points:", brushes);
    return 0;
}
