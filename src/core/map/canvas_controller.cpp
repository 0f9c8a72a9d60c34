#include "core/map/canvas_controller.h"

#include "core/catalogue/current_object.h"
#include "core/map/grid_shapes.h"
#include "core/text/integer_text.h"
#include "core/map/map_document.h"
#include "core/map/map_operations.h"
#include "core/map/placed_icon_path.h"
#include "core/map/step_names.h"
#include "core/interaction/progress_hiding.h"
#include "core/project/editor_context.h"
#include "core/project/open_project.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <optional>

namespace vornik {

namespace {

// The labels of the group "Курсор" at rest are written with Cyrillic Х and У; the timer's texts
// use Latin X and Y.
const QString kCursorXAtRest = QStringLiteral("Курсор Х:");
const QString kCursorYAtRest = QStringLiteral("Курсор У:");
const QString kGridXAtRest = QStringLiteral("Сетка Х:");
const QString kGridYAtRest = QStringLiteral("Сетка У:");
const QString kCursorX = QStringLiteral("Курсор X: ");
const QString kCursorY = QStringLiteral("Курсор Y: ");
const QString kGridX = QStringLiteral("Сетка X: ");
const QString kGridY = QStringLiteral("Сетка Y: ");

constexpr int kGridStepLimit = 256;   // steps are 1 to 255

bool isValidIndex(const EditorContext &context, int index)
{
    return index >= 0 && index < context.map.count();
}

// A whole number from 1 to 255 becomes the step; the step stays for anything else, and text that
// is no number is reported after that.
void applyGridText(const QString &text, int &step)
{
    if (text.isEmpty())
        return;
    const int value = ParseInteger(text);
    if (value > 0 && value < kGridStepLimit)
        step = value;
}

} // namespace

CanvasController::CanvasController(QObject *parent)
    : QObject(parent)
    , m_cursorXLabel(kCursorXAtRest)
    , m_cursorYLabel(kCursorYAtRest)
    , m_gridXLabel(kGridXAtRest)
    , m_gridYLabel(kGridYAtRest)
{
}

void CanvasController::pressOnCanvas(EditorContext &context, Qt::MouseButton button, const CanvasPointer &pointer)
{
    // From press to release the changes are one step: a placement with its drag, a brush stroke
    // (which may begin with the press's copy), an erasing run.
    const bool placing = button == Qt::LeftButton && m_armed && !pointer.shift;
    context.map.history().beginStep(button == Qt::RightButton ? steps::kErasing
                                    : placing                ? steps::kPlacing
                                                             : steps::kBrush);
    m_canvasButtonDown = true;
    m_strokeFrom = gridPoint(pointer.position);
    if (button == Qt::LeftButton && m_armed) {
        m_armed = false;
        if (placeSelectedObject(context, gridPoint(pointer.position)) && pointer.shift)
            releaseHeldObject();
    }
    if (button == Qt::RightButton)
        startErasing(pointer);
}

void CanvasController::releaseOnCanvas(EditorContext &context, Qt::MouseButton button)
{
    context.map.history().endStep();
    m_canvasButtonDown = false;
    releaseHeldObject();
    if (button == Qt::RightButton)
        m_eraseMode = false;
    m_armed = true;
}

void CanvasController::pressOnEntry(EditorContext &context, int index, Qt::MouseButton button,
                                    const CanvasPointer &pointer)
{
    if (!isValidIndex(context, index))
        return;
    // A drag from press to release, with the copy it drops onto, is one step; so is an erasing
    // run begun on a copy.
    const bool copying = button == Qt::LeftButton && index == m_held && pointer.shift;
    context.map.history().beginStep(button == Qt::RightButton ? steps::kErasing
                                    : copying                ? steps::kPlacing
                                                             : steps::kMoving);
    m_heldWasPicked = true;
    context.project.mapModified = true;
    if (button == Qt::LeftButton) {
        if (index != m_held)
            m_held = index;
        else if (pointer.shift)
            m_held = AddPlacedObject(context, kOffMapPosition.x(), kOffMapPosition.y());
    }
    if (button == Qt::RightButton) {
        DeletePlacedObject(context, index);
        startErasing(pointer);
    }
}

void CanvasController::releaseOnEntry(EditorContext &context, int index, Qt::MouseButton button,
                                      const CanvasPointer &pointer)
{
    if (!isValidIndex(context, index))
        return;
    const auto stepEnds = qScopeGuard([&context] { context.map.history().endStep(); });
    context.project.mapModified = true;
    if (button != Qt::LeftButton || index != m_held)
        return;
    if (m_deleteOnOverlap) {
        const int covered = context.map.firstAt(gridPoint(pointer.position), index);
        if (covered >= 0)
            DeletePlacedObject(context, covered);
    }
    releaseHeldObject();
}

void CanvasController::moveOverEntry(EditorContext &context, int index)
{
    if (!m_eraseMode || !isValidIndex(context, index))
        return;
    DeletePlacedObject(context, index);
}

void CanvasController::tick(EditorContext &context, const CanvasPointer &pointer)
{
    const QPoint grid = gridPoint(pointer.position);
    if (pointer.inside) {
        setLabels(pointer.position, grid);
    } else {
        m_eraseMode = false;
        m_canvasButtonDown = false;
    }

    if (m_eraseMode)
        eraseAlong(context, pointer, grid);

    // The Shift brush paints one copy on every new grid point the pointer enters: on each grid
    // point of the line from where it was at the last tick of the press, however far that is, but
    // not again on the point it painted last.
    if (m_canvasButtonDown) {
        const QPoint from = std::exchange(m_strokeFrom, grid);
        if (pointer.shift) {
            GridPoints line = *GridLine(from, grid, gridStep());
            if (line.front() == m_lastPaintedCell)
                line.erase(line.begin());
            if (!line.empty()) {
                m_lastPaintedCell = line.back();
                m_armed = false;
                if (!paintCopies(context, line))
                    return;
            }
        }
    }

    if (m_held == kNoObject)
        return;
    if (m_autoGrid)
        adaptGridToHeldObject(context);
    moveHeldObject(context, pointer, grid);
}

void CanvasController::setGridWidthText(const QString &text)
{
    m_gridWidthText = text;
    applyGridText(text, m_gridStepX);
}

void CanvasController::setGridHeightText(const QString &text)
{
    m_gridHeightText = text;
    applyGridText(text, m_gridStepY);
}

void CanvasController::clickAutoGrid(bool ticked)
{
    m_autoGrid = ticked;
    applyGridText(m_gridWidthText, m_gridStepX);
    applyGridText(m_gridHeightText, m_gridStepY);
}

void CanvasController::refreshPlacedIcons(EditorContext &context, const QString &kindPrefix, const QString &name)
{
    ProgressHiding hiding(context.progress);
    if (!StaysInObjectsFolder(name))
        return;
    MapDocument &map = context.map;
    const QString tag = kindPrefix + name;
    const QString path = PlacedIconPath(context.project.projectFolder, name);
    const bool shown = std::any_of(map.entries().begin(), map.entries().end(),
                                   [&tag](const PlacedObject &entry) { return entry.tag == tag; });
    // Without a copy on the canvas a missing icon has nowhere to show: copies an undo brings back
    // keep the picture they had.
    if (!shown && !QFileInfo::exists(path))
        return;
    map.renewIcon(tag, map.icons().reload(path));
}

QPoint CanvasController::gridPoint(QPoint position) const
{
    // Integer division truncates toward zero, as the real quotient's truncation does.
    return QPoint(position.x() / m_gridStepX * m_gridStepX, position.y() / m_gridStepY * m_gridStepY);
}

bool CanvasController::paintCopies(EditorContext &context, const std::vector<QPoint> &gridPoints)
{
    if (!TakeCurrentObjectFromSelection(context.objectTree, context.project))
        return false;
    std::vector<int> replaced;
    if (m_deleteOnOverlap) {
        for (QPoint point : gridPoints) {
            if (const int covered = context.map.firstAt(point); covered >= 0)
                replaced.push_back(covered);
        }
    }
    // As a single placement does, a held copy gives way to the new ones, unless a deletion for
    // an overlap let it go first.
    if (replaced.empty() && m_held != kNoObject)
        replaced.push_back(m_held);
    std::sort(replaced.begin(), replaced.end());
    replaced.erase(std::unique(replaced.begin(), replaced.end()), replaced.end());
    if (!replaced.empty()) {
        releaseHeldObject();
        context.map.removeEntries(std::move(replaced));
    }
    AddPlacedObjects(context, gridPoints);
    releaseHeldObject();
    return true;
}

bool CanvasController::placeSelectedObject(EditorContext &context, QPoint gridPoint)
{
    if (!TakeCurrentObjectFromSelection(context.objectTree, context.project))
        return false;
    if (m_held != kNoObject)
        DeletePlacedObject(context, m_held);
    m_held = AddPlacedObject(context, gridPoint.x(), gridPoint.y());
    return true;
}

void CanvasController::startErasing(const CanvasPointer &pointer)
{
    m_eraseMode = true;
    m_eraseFrom = gridPoint(pointer.position);
}

void CanvasController::eraseAlong(EditorContext &context, const CanvasPointer &pointer, QPoint grid)
{
    // Between two ticks the pointer may have crossed many grid points: on each one after the last
    // tick's, the copy it would have been over (the topmost under the pointer's place in that
    // cell) goes, as if it had moved over it.
    const QPoint from = std::exchange(m_eraseFrom, grid);
    if (from == grid)
        return;
    const QPoint withinCell = pointer.position - grid;
    const GridPoints way = *GridLine(from, grid, gridStep());
    std::vector<int> crossed;
    for (auto point = way.begin() + 1; point != way.end(); ++point) {
        if (const int index = context.map.topmostAt(*point + withinCell); index >= 0)
            crossed.push_back(index);
    }
    if (crossed.empty())
        return;
    std::sort(crossed.begin(), crossed.end());
    crossed.erase(std::unique(crossed.begin(), crossed.end()), crossed.end());
    releaseHeldObject();
    context.map.removeEntries(std::move(crossed));
    context.project.mapModified = true;
}

void CanvasController::setLabels(QPoint position, QPoint gridPoint)
{
    QString cursorX = kCursorX + QString::number(position.x());
    QString cursorY = kCursorY + QString::number(position.y());
    QString gridX = kGridX + QString::number(gridPoint.x());
    QString gridY = kGridY + QString::number(gridPoint.y());
    if (cursorX == m_cursorXLabel && cursorY == m_cursorYLabel && gridX == m_gridXLabel && gridY == m_gridYLabel)
        return;
    m_cursorXLabel = std::move(cursorX);
    m_cursorYLabel = std::move(cursorY);
    m_gridXLabel = std::move(gridX);
    m_gridYLabel = std::move(gridY);
    emit labelsChanged();
}

void CanvasController::adaptGridToHeldObject(EditorContext &context)
{
    // A size that is a multiple of 256 (or no picture at all) would give a step of 0, on which no
    // grid point exists: that axis keeps its step.
    const QSize size = context.map.entry(m_held).size();
    if (const int stepX = size.width() % kGridStepLimit; stepX != 0)
        m_gridStepX = stepX;
    if (const int stepY = size.height() % kGridStepLimit; stepY != 0)
        m_gridStepY = stepY;
    context.project.mapModified = true;
}

void CanvasController::moveHeldObject(EditorContext &context, const CanvasPointer &pointer, QPoint gridPoint)
{
    // A copy taken up from the map keeps its place while the pointer is away; a new one waits off
    // the map.
    if (!pointer.inside && m_heldWasPicked)
        return;
    context.map.move(m_held, pointer.inside ? gridPoint : kOffMapPosition);
}

} // namespace vornik
