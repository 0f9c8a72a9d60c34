// Timing of the map document with 100,000 placed objects of 20 objects: loading and saving the map
// file, finding the topmost entry under a point, one canvas timer tick while dragging, one repaint
// of a full canvas view at 1:1 and fitted to the window (every copy in view), and one Ctrl+wheel
// zoom step with its repaint.

#include "bench_timing.h"
#include "core/interaction/dialogs.h"
#include "core/interaction/progress.h"
#include "core/interaction/shell.h"
#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/map/map_operations.h"
#include "core/project/editor_context.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"
#include "ui/canvas_widget.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace vornik;
using namespace vornik::bench;

namespace {

// Twenty wall objects; the hue step of 18 gives each icon its own colour, from 0 to 342.
constexpr int kObjects = 20;
constexpr int kPlaced = 100000;
// At 6400 pixels with a 32-pixel grid there are 200 positions per axis, which makes 40,000 points.
// With 100,000 random copies, many points hold several copies.
constexpr int kCanvasSide = 6400;
constexpr int kGrid = 32;
constexpr int kRuns = 5;
// The same 200,000 random points serve the hit test and, one per tick, the drag.
constexpr int kProbes = 200000;

// Answers every question with no, keeps each default text and chooses no file, picture or colour.
// Messages go to standard error, so a run never waits for input.
class SilentDialogs : public Dialogs {
public:
    bool askYesNo(const QString &) override { return false; }
    QString inputText(const QString &, const QString &, const QString &defaultText) override { return defaultText; }
    QString chooseOpenFile(const QString &) override { return {}; }
    QString chooseSaveFile(const QString &) override { return {}; }
    QString choosePictureToOpen(const QString &) override { return {}; }
    QString choosePictureSaveName(const QString &, const QImage &) override { return {}; }
    std::optional<QColor> chooseColour(const QColor &) override { return std::nullopt; }
    void showMessage(const QString &text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
};

// Shows nothing, so loading and saving are timed without progress drawing.
class SilentProgress : public Progress {
public:
    void setText(const QString &) override {}
    void show() override {}
    void hide() override {}
};

// Reports each program start as succeeding while starting nothing.
class SilentShell : public Shell {
public:
    bool startProgram(const QString &, const QString &, const QStringList &) override { return true; }
    void openFolder(const QString &) override {}
    void openAddress(const QString &) override {}
};

// The processor time of this thread, which other programs on a busy machine do not stretch.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are folded into milliseconds, for example 2 s and 500,000 ns give
    // 2000.5.
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

QString objectName(int object)
{
    return QStringLiteral("Объект%1").arg(object);
}

// A project folder with 20 wall objects, each with its own 32 × 32 icon, and a map file of
// 100,000 copies on grid points of the canvas.
void makeProject(const QString &folder, const QString &mapName)
{
    // The maps folder is made first, because the map file is written into it at the end.
    QDir().mkpath(MapsFolderPath(folder));
    for (int object = 0; object < kObjects; ++object) {
        const QString objectFolder = ObjectFolderPath(folder, objectName(object));
        QDir().mkpath(objectFolder);
        QImage icon(kGrid, kGrid, QImage::Format_RGB888);
        icon.fill(QColor::fromHsv(object * 18, 200, 200));
        icon.save(JoinPath(objectFolder, names::kObjectIcon), "BMP");
    }
    // A fixed seed gives the same map on every run.
    QRandomGenerator random(7);
    // The header is the canvas width, the canvas height and a third number, each on its own
    // CRLF-ended line.
    QByteArray file = QByteArray::number(kCanvasSide) + "\r\n" + QByteArray::number(kCanvasSide) + "\r\n"
                      + QByteArray::number(kPlaced - 1) + "\r\n";
    for (int placed = 0; placed < kPlaced; ++placed) {
        const QString tag = QStringLiteral("[Стена]") + objectName(random.bounded(kObjects));
        // Each entry line holds the Cp1251-encoded tag, then x and y, each a multiple of 32 from 0
        // to 6368.
        file += EncodeCp1251(tag) + ' ' + QByteArray::number(random.bounded(kCanvasSide / kGrid) * kGrid) + ' '
                + QByteArray::number(random.bounded(kCanvasSide / kGrid) * kGrid) + "\r\n";
    }
    WriteFileBytes(MapFilePath(folder, mapName), file);
}

} // namespace

int main(int argc, char **argv)
{
    // Without a display the widgets render offscreen, unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The temporary folder and the project inside it are deleted when the program ends.
    QTemporaryDir dir;
    const QString folder = JoinPath(dir.path(), QStringLiteral("Проект"));
    const QString mapName = QStringLiteral("Карта1");
    makeProject(folder, mapName);

    OpenProject project;
    project.projectFolder = folder;
    project.gameName = names::kGameName;
    TreeList objectTree;
    TreeList mapList;
    TreeList recentProjects;
    MapDocument map;
    CanvasController canvas;
    SilentDialogs dialogs;
    SilentProgress progress;
    SilentShell shell;
    // The context holds references to the locals above, which must outlive it.
    EditorContext context{dir.path(), project, objectTree, mapList, recentProjects, map, canvas, dialogs, progress,
                          shell};

    std::vector<double> loads;
    std::vector<double> saves;
    // Each run loads the map and saves it back to the same file, which the next run's load reads.
    for (int run = 0; run < kRuns; ++run) {
        auto start = Clock::now();
        LoadMap(context, mapName);
        loads.push_back(MillisecondsSince(start));
        start = Clock::now();
        SaveMap(context, mapName);
        saves.push_back(MillisecondsSince(start));
    }
    std::printf("map of %d placed objects of %d objects\n", map.count(), kObjects);
    std::printf("LoadMap:            %8.1f ms (median of %d)\n", Median(loads), kRuns);
    std::printf("SaveMap:            %8.1f ms (median of %d)\n", Median(saves), kRuns);

    // A fixed seed here keeps the probes, repaint corners and wheel points the same from run to
    // run.
    QRandomGenerator random(11);
    std::vector<QPoint> probes(kProbes);
    for (QPoint &probe : probes)
        probe = QPoint(random.bounded(kCanvasSide), random.bounded(kCanvasSide));
    int hits = 0;
    auto start = Clock::now();
    for (const QPoint &probe : probes)
        hits += map.topmostAt(probe) >= 0;
    // Total milliseconds × 1000 / 200,000 gives the average microseconds for one point.
    const double hitTest = MillisecondsSince(start) * 1000.0 / kProbes;
    std::printf("topmost entry hit:  %8.2f us per point (%d of %d points hit)\n", hitTest, hits, kProbes);

    // Drag the entry under the first probe that hits anything across the canvas.
    const auto first = std::find_if(probes.begin(), probes.end(), [&](QPoint p) { return map.topmostAt(p) >= 0; });
    // The press holds the entry under that probe. Each tick then moves the pointer to the next
    // probe, so the drag jumps across the whole canvas 200,000 times.
    canvas.pressOnEntry(context, map.topmostAt(*first), Qt::LeftButton, CanvasPointer{*first});
    start = Clock::now();
    for (const QPoint &probe : probes)
        canvas.tick(context, CanvasPointer{probe});
    const double tick = MillisecondsSince(start) * 1000.0 / kProbes;
    std::printf("tick while dragging:%8.2f us per tick\n", tick);
    // The held object is released before the widget is built, so no drag is in progress during the
    // repaints.
    canvas.releaseHeldObject();

    // A full view of a maximised window, repainted at scroll positions all over the canvas.
    constexpr int kViewWidth = 1400;
    constexpr int kViewHeight = 900;
    constexpr int kRepaints = 200;
    CanvasWidget widget(context);
    widget.view()->resize(kViewWidth, kViewHeight);
    widget.view()->show();
    QImage frame(kViewWidth, kViewHeight, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> repaints;
    std::vector<double> repaintsCpu;
    for (int repaint = 0; repaint < kRepaints; ++repaint) {
        // Corners are drawn from 0 to 4999 across and 0 to 5499 down, so the 1400 × 900 rectangle
        // always stays inside the 6400 canvas.
        const QPoint corner(random.bounded(kCanvasSide - kViewWidth), random.bounded(kCanvasSide - kViewHeight));
        start = Clock::now();
        const double cpuStart = threadMilliseconds();
        // Only the region at the corner is rendered, into the frame's top left, standing in for a
        // view scrolled to that spot.
        widget.render(&frame, QPoint(), QRegion(QRect(corner, frame.size())), QWidget::RenderFlags());
        // Processor time is taken alongside wall time, so delays from other programs on the
        // machine show as the gap between the two figures.
        repaintsCpu.push_back(threadMilliseconds() - cpuStart);
        repaints.push_back(MillisecondsSince(start));
    }
    std::printf("repaint of a %dx%d view at 1:1: %6.2f ms, processor %6.2f ms (medians of %d)\n", kViewWidth,
                kViewHeight, Median(repaints), Median(repaintsCpu), kRepaints);

    // What the view shows, in the canvas's own pixels.
    const auto visibleArea = [&widget] {
        const QWidget *viewport = widget.view()->viewport();
        // The viewport's origin is mapped into the widget's coordinates and clipped to the widget,
        // which gives the part of the canvas the view shows.
        return QRect(widget.mapFrom(viewport, QPoint(0, 0)), viewport->size()).intersected(widget.rect());
    };
    const auto repaintVisible = [&] {
        const QRect area = visibleArea();
        widget.render(&frame, QPoint(), QRegion(area), QWidget::RenderFlags());
    };
    // Setting the zoom that fits the map makes every copy visible in one view.
    widget.setZoom(widget.fittingZoom());
    // The view lays itself out again (its scroll bars go) before it shows the fitted map.
    QApplication::processEvents();
    std::vector<double> fitted;
    std::vector<double> fittedCpu;
    // Twenty repaints of the same visible area.
    for (int repaint = 0; repaint < kRuns * 4; ++repaint) {
        start = Clock::now();
        const double cpuStart = threadMilliseconds();
        repaintVisible();
        fittedCpu.push_back(threadMilliseconds() - cpuStart);
        fitted.push_back(MillisecondsSince(start));
    }
    std::printf("repaint fitted (zoom %s, %dx%d, all visible): %6.2f ms, processor %6.2f ms (medians of %d)\n",
                qPrintable(widget.zoom().text()), visibleArea().width(), visibleArea().height(), Median(fitted),
                Median(fittedCpu), int(fitted.size()));

    // Ctrl+wheel notches in and out about points all over the view, each with the repaint it asks for.
    constexpr int kWheelSteps = 60;
    std::vector<double> wheels;
    std::vector<double> wheelsCpu;
    for (int step = 0; step < kWheelSteps; ++step) {
        // The 20-pixel margin keeps every wheel point inside the view: x from 20 to 1379, y from
        // 20 to 879.
        const QPoint inView(random.bounded(kViewWidth - 40) + 20, random.bounded(kViewHeight - 40) + 20);
        const QPointF at = widget.mapFrom(widget.view()->viewport(), inView);
        // Steps 0 to 3 zoom in and steps 4 to 7 zoom out, and the pattern repeats. The zoom swings
        // around the fitted level instead of drifting to one end. 120 is one wheel notch.
        const int notch = (step / 4) % 2 == 0 ? 120 : -120;
        QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        start = Clock::now();
        const double cpuStart = threadMilliseconds();
        // sendEvent delivers the wheel event at once, so the zoom handling falls inside the timed
        // span together with the repaint after it.
        QApplication::sendEvent(&widget, &wheel);
        repaintVisible();
        wheelsCpu.push_back(threadMilliseconds() - cpuStart);
        wheels.push_back(MillisecondsSince(start));
    }
    // The slowest step is reported beside the median, because single zoom steps can cost far more
    // than typical ones.
    std::printf("Ctrl+wheel step with repaint: %6.2f ms median, %6.2f ms slowest; processor %6.2f ms median, "
                "%6.2f ms slowest (%d steps)\n",
                Median(wheels), *std::max_element(wheels.begin(), wheels.end()), Median(wheelsCpu),
                *std::max_element(wheelsCpu.begin(), wheelsCpu.end()), kWheelSteps);
    return 0;
}
