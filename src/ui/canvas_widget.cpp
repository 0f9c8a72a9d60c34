/*
 * Draws the map and turns mouse, wheel and key input into calls on the canvas tools. The widget
 * lives inside its own QScrollArea, is sized to the map at the current zoom, and converts between
 * widget and map pixels through m_zoom. Every tool call goes through guarded, which runs it under
 * RunGuarded and then emits handled. A timer calls tickNow, which ends drags whose release went
 * elsewhere, scrolls the view while a drag is near an edge, and passes each tick to the context's
 * canvas controller. After each input, showToolMarks repaints only the areas where the band or the
 * drawing preview changed.
 */
#include "ui/canvas_widget.h"

#include "core/catalogue/kind_tag.h"
#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/map/placed_icon_path.h"
#include "core/map/selection_commands.h"
#include "core/project/editor_context.h"
#include "core/interaction/error_guard.h"
#include "core/project/open_project.h"
#include "core/treelist/tree_list.h"
#include "ui/canvas_decor.h"
#include "ui/drawing_preview_painter.h"
#include "ui/selection_actions.h"
#include "ui/selection_menu.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace vornik {

namespace {

// One notch of a standard mouse wheel in angleDelta units.
constexpr int kWheelNotch = 120;
// A drag this close to an edge of the view scrolls it, faster the nearer (or further past) the
// pointer is, up to the largest step per tick.
constexpr int kAutoScrollMargin = 24;
constexpr int kAutoScrollSmallest = 2;
constexpr int kAutoScrollLargest = 48;

// The scroll step toward one edge for a pointer at `position` between 0 and `length`.
int autoScrollStep(int position, int length)
{
    const auto speed = [](int depth) { return std::clamp(depth / 2, kAutoScrollSmallest, kAutoScrollLargest); };
    // With a 400-pixel viewport, x = 10 gives -(24 - 10) / 2 = -7, x = 395 gives (395 - 376 + 1) /
    // 2 = 10, and x = 500, past the edge, gives 62, held to 48.
    if (position < kAutoScrollMargin)
        return -speed(kAutoScrollMargin - position);
    if (position >= length - kAutoScrollMargin)
        return speed(position - (length - kAutoScrollMargin) + 1);
    return 0;
}

// A coordinate past either end moved onto it, where the scroll bar can move that way.
int heldOnAxis(int position, int length, const QScrollBar &bar)
{
    // x = -30 becomes 0 while the bar can still move left, and stays -30 once the bar is at its
    // minimum.
    if (position < 0 && bar.value() > bar.minimum())
        return 0;
    if (position >= length && bar.value() < bar.maximum())
        return length - 1;
    return position;
}

} // namespace

// No parent here: setWidget below moves the widget into the scroll area's viewport, and the scroll
// area itself takes the given parent.
CanvasWidget::CanvasWidget(EditorContext &context, QWidget *parent)
    : QWidget(nullptr)
    , m_context(context)
    , m_view(new QScrollArea(parent))
    , m_timer(new QTimer(this))
    , m_actions(nullptr)
    , m_selectionMenu(nullptr)
{
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers every pixel of the rect it is given, so Qt can skip clearing it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setAutoFillBackground(false);
    // The widget is the map at the current zoom, and the scroll area scrolls over it, so its size
    // has to follow every zoom and canvas-size change.
    resize(m_zoom.toScreen(context.map.canvasSize()));

    m_view->setWidget(this);
    // Not resizable: the scroll area keeps the widget at its own size instead of fitting it to the
    // viewport.
    m_view->setWidgetResizable(false);
    m_view->horizontalScrollBar()->setTracking(true);
    m_view->verticalScrollBar()->setTracking(true);
    m_view->horizontalScrollBar()->setSingleStep(32);
    m_view->verticalScrollBar()->setSingleStep(32);

    MapDocument &map = context.map;
    // An entry that changes repaints both where it was and where it is now.
    connect(&map, &MapDocument::entryChanged, this, [this](QRect oldArea, QRect newArea) {
        updateMapArea(oldArea);
        updateMapArea(newArea);
    });
    connect(&map, &MapDocument::reset, this, qOverload<>(&QWidget::update));
    connect(&map, &MapDocument::canvasSizeChanged, this, [this](QSize size) { resize(m_zoom.toScreen(size)); });
    connect(&map.selection(), &MapSelection::changed, this, qOverload<>(&QWidget::update));
    m_actions = new SelectionActions(context, this);
    m_selectionMenu = MakeSelectionMenu(*m_actions, this);

    m_timer->setInterval(kTickMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &CanvasWidget::tickNow);
}

void CanvasWidget::setTimerRunning(bool running)
{
    if (running)
        m_timer->start();
    else
        m_timer->stop();
}

bool CanvasWidget::timerRunning() const
{
    return m_timer->isActive();
}

// During a drag the position is first held at the viewport's edge by heldInView, so the tools see
// the pointer on the visible border while the view can still scroll toward it.
CanvasPointer CanvasWidget::pointerAt(QPoint widgetPosition, Qt::KeyboardModifiers modifiers) const
{
    const QPoint held = heldInView(widgetPosition);
    CanvasPointer pointer;
    pointer.position = m_zoom.toMap(held);
    // Over the visible part of the canvas: the view's viewport, which leaves out the scroll bars.
    pointer.inside = m_view->viewport()->rect().contains(mapTo(m_view->viewport(), held));
    pointer.shift = modifiers.testFlag(Qt::ShiftModifier);
    pointer.control = modifiers.testFlag(Qt::ControlModifier);
    return pointer;
}

CanvasPointer CanvasWidget::pointerNow() const
{
    return pointerAt(mapFromGlobal(QCursor::pos()), QGuiApplication::queryKeyboardModifiers());
}

QPoint CanvasWidget::heldInView(QPoint widgetPosition) const
{
    if (m_dragButtons == Qt::NoButton)
        return widgetPosition;
    const QWidget *viewport = m_view->viewport();
    const QPoint inView = mapTo(viewport, widgetPosition);
    const QPoint held(heldOnAxis(inView.x(), viewport->width(), *m_view->horizontalScrollBar()),
                      heldOnAxis(inView.y(), viewport->height(), *m_view->verticalScrollBar()));
    return mapFrom(viewport, held);
}

bool CanvasWidget::scrollTowardPointer()
{
    // Only a left or right drag scrolls the view; a middle-button pan moves the bars itself.
    if (m_dragButtons == Qt::NoButton || m_panning)
        return false;
    const QWidget *viewport = m_view->viewport();
    const QPoint inView = viewport->mapFromGlobal(QCursor::pos());
    QScrollBar *horizontal = m_view->horizontalScrollBar();
    QScrollBar *vertical = m_view->verticalScrollBar();
    const QPoint before(horizontal->value(), vertical->value());
    horizontal->setValue(before.x() + autoScrollStep(inView.x(), viewport->width()));
    vertical->setValue(before.y() + autoScrollStep(inView.y(), viewport->height()));
    // True only when a bar really moved: setValue stops at the end of the bar's range, and the
    // tool then gets no move.
    return QPoint(horizontal->value(), vertical->value()) != before;
}

void CanvasWidget::tickNow()
{
    // A release that went elsewhere (to a message shown during the press) ends the drag as well.
    m_dragButtons &= QGuiApplication::mouseButtons();
    // The view scrolling under a pointer that stands still moves it over the map: the tool hears
    // of it as of a move.
    if (scrollTowardPointer()) {
        // The pointer is read after the scroll, so its map position reflects the moved view.
        const CanvasPointer pointer = pointerNow();
        guarded([&] { m_tools.move(m_context, m_context.map.topmostAt(pointer.position), pointer); });
    }
    // The controller ticks on every timer event, whether or not the view scrolled.
    guarded([this] { m_context.canvas.tick(m_context, pointerNow()); });
}

void CanvasWidget::setZoom(const ViewTransform &zoom)
{
    // The centre of the viewport is the anchor.
    setZoom(zoom, m_view->viewport()->rect().center());
}

void CanvasWidget::setZoom(const ViewTransform &zoom, QPoint inView)
{
    // An equal zoom changes nothing and emits no zoomChanged, so ZoomMemory writes nothing either.
    if (zoom == m_zoom)
        return;
    const ViewTransform before = m_zoom;
    // The anchor is taken in widget pixels under the old zoom, before m_zoom and the size change,
    // because anchoredScroll is given the old zoom together with this point.
    const QPoint screenPoint = mapFrom(m_view->viewport(), inView);
    m_zoom = zoom;
    // Resized before the bars are set, so their range already fits the new size and the new values
    // are not cut to the old range.
    resize(m_zoom.toScreen(m_context.map.canvasSize()));
    const QPoint scroll = m_zoom.anchoredScroll(before, screenPoint, inView);
    m_view->horizontalScrollBar()->setValue(scroll.x());
    m_view->verticalScrollBar()->setValue(scroll.y());
    update();
    emit zoomChanged();
}

ViewTransform CanvasWidget::fittingZoom() const
{
    // The scroll bars go once the map fits: the whole area behind them counts.
    const QSize room = m_view->maximumViewportSize();
    return ViewTransform::fitting(m_context.map.canvasSize(), room).clamped();
}

QRect CanvasWidget::visibleMapArea() const
{
    const QWidget *viewport = m_view->viewport();
    // The viewport's rectangle in widget coordinates: mapFrom of (0, 0) is the offset the scroll
    // bars give.
    const QRect shown(mapFrom(viewport, QPoint(0, 0)), viewport->size());
    // Intersected with the widget, so a map smaller than the view gives only the map's part.
    return m_zoom.toMap(shown.intersected(rect()));
}

void CanvasWidget::centerOn(QPoint mapPoint)
{
    // The scroll that puts mapPoint under the viewport's centre: screen point (1000, 800) in a 600
    // by 400 viewport, whose centre is (299, 199), gives scroll (701, 601).
    const QPoint middle = m_zoom.toScreen(mapPoint) - m_view->viewport()->rect().center();
    m_view->horizontalScrollBar()->setValue(middle.x());
    m_view->verticalScrollBar()->setValue(middle.y());
}

void CanvasWidget::setGridShown(bool shown)
{
    m_gridShown = shown;
    update();
}

void CanvasWidget::updateMapArea(const QRect &mapArea)
{
    // An empty area, such as no band or no preview, repaints nothing.
    if (!mapArea.isEmpty())
        update(m_zoom.toScreen(mapArea));
}

void CanvasWidget::showPreviewAt(QPoint widgetPosition)
{
    // Only where a left press would place a copy: the pencil armed with an object line, over the
    // empty canvas (a press on a copy takes that copy up).
    const TreeList &tree = m_context.objectTree;
    const QPoint onMap = m_zoom.toMap(widgetPosition);
    const bool placing = m_tools.active() == CanvasTools::Kind::Pencil && m_context.canvas.armed()
                         && m_dragButtons == Qt::NoButton && !m_tools.carrying() && m_context.project.isOpen()
                         && !tree.isEmpty() && !KindOfTag(tree.text(tree.selected())).isEmpty()
                         && m_context.map.topmostAt(onMap) < 0;
    if (!placing) {
        hidePreview();
        return;
    }
    const QString name = NameOfTag(tree.text(tree.selected()));
    std::shared_ptr<const QImage> icon;
    // An icon that cannot be read shows no preview; placing it says why.
    if (StaysInObjectsFolder(name)) {
        try {
            icon = m_context.map.icons().icon(PlacedIconPath(m_context.project.projectFolder, name));
        } catch (const std::exception &) {
        }
    }
    // The preview sits on the grid point a press there would use, not under the pointer itself.
    const QPoint at = m_context.canvas.gridPoint(onMap);
    // The same shared icon at the same point needs no repaint, so a move within one grid cell
    // repaints nothing.
    if (icon == m_previewIcon && at == m_previewAt)
        return;
    // The old preview's area is repainted before the new one takes its place, so no trace of it
    // stays.
    hidePreview();
    m_previewIcon = std::move(icon);
    m_previewAt = at;
    if (m_previewIcon)
        updateMapArea(QRect(m_previewAt, m_previewIcon->size()));
}

void CanvasWidget::hidePreview()
{
    if (m_previewIcon)
        updateMapArea(QRect(m_previewAt, m_previewIcon->size()));
    m_previewIcon.reset();
}

void CanvasWidget::guarded(const std::function<void()> &handler)
{
    RunGuarded(m_context.dialogs, handler);
    // handled is emitted once RunGuarded returns, whatever the handler did.
    emit handled();
}

void CanvasWidget::run(const std::function<void()> &command)
{
    guarded(command);
}

void CanvasWidget::bringIntoView(QPoint mapPoint)
{
    const QPoint at = m_zoom.toScreen(mapPoint);
    // Scrolls only as far as needed, with margins of half the viewport, so the point ends up that
    // far from the view's edges where the map allows.
    m_view->ensureVisible(at.x(), at.y(), m_view->viewport()->width() / 2, m_view->viewport()->height() / 2);
}

void CanvasWidget::setTool(CanvasTools::Kind kind)
{
    m_tools.setActive(kind);
    // The new tool's band and preview are compared at once with the ones on the screen, so the old
    // tool's marks are cleared.
    showToolMarks();
    // The tools that put copies on grid points aim with the cross-hair.
    setCursor(kind == CanvasTools::Kind::Selection ? Qt::ArrowCursor : Qt::CrossCursor);
}

void CanvasWidget::pasteAtPointer(const QMimeData &mime)
{
    guarded([&] {
        const QPoint gridPoint = m_context.canvas.gridPoint(pointerNow().position);
        // Only when PasteEntries returns true do the tools start carrying, from the same grid
        // point the paste used.
        if (PasteEntries(m_context, mime, gridPoint))
            m_tools.carry(gridPoint);
    });
}

void CanvasWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const MapDocument &map = m_context.map;
    // The map is painted first, then the grid and border in screen pixels, then the marks in map
    // pixels; each layer covers the ones before it.
    m_painter.paint(painter, map, m_zoom, area, palette().color(QPalette::ToolTipBase));
    if (m_gridShown)
        PaintGridLines(painter, m_zoom, area, map.canvasSize(),
                       QSize(m_context.canvas.gridStepX(), m_context.canvas.gridStepY()));
    PaintMapBorder(painter, m_zoom, map.canvasSize());

    // The rest is drawn in map pixels, its lines one screen pixel wide at any zoom.
    painter.scale(m_zoom.scale(), m_zoom.scale());
    // The repainted rect in map pixels, so the selection draws only the entries inside it.
    const QRect mapArea = m_zoom.toMap(area);
    paintSelection(painter, mapArea);
    PaintDrawingPreview(painter, m_tools.tool().preview(), mapArea);
    if (const QRect band = m_tools.tool().band(); !band.isEmpty()) {
        QPen dashes(palette().color(QPalette::Highlight), 1, Qt::DashLine);
        dashes.setCosmetic(true);
        painter.setPen(dashes);
        painter.setBrush(Qt::NoBrush);
        // Shrunk by one pixel so the dashes fall on the band's last pixel column and row instead
        // of one beyond.
        painter.drawRect(band.adjusted(0, 0, -1, -1));
    }
    if (m_previewIcon) {
        painter.setOpacity(kPreviewOpacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom.reduces());
        painter.drawImage(m_previewAt, *m_previewIcon);
    }
}

void CanvasWidget::paintSelection(QPainter &painter, const QRect &mapArea)
{
    const MapDocument &map = m_context.map;
    if (map.selection().isEmpty())
        return;
    // A tinted cover and a frame of the system's highlight colour, plain on any icon.
    QColor tint = palette().color(QPalette::Highlight);
    // About a third opaque, so the icons show through the tint.
    tint.setAlpha(90);
    QPen frame(palette().color(QPalette::Highlight), 2);
    frame.setCosmetic(true);
    painter.setPen(frame);
    painter.setBrush(tint);
    for (int index : map.entriesIn(mapArea)) {
        if (map.selection().contains(index))
            painter.drawRect(map.entry(index).area().adjusted(1, 1, -1, -1));
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    // A middle press only starts a pan: it keeps the global position and the bars' values, and no
    // tool hears of it.
    if (event->button() == Qt::MiddleButton) {
        m_panning = true;
        m_panFrom = event->globalPosition().toPoint();
        m_panScroll = QPoint(m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    hidePreview();
    const CanvasPointer pointer = pointerAt(event->position().toPoint(), event->modifiers());
    // The entry index and the map's count are kept for the release, which uses them to tell
    // whether the press removed entries.
    m_pressedEntry = m_context.map.topmostAt(pointer.position);
    m_pressedCount = m_context.map.count();
    guarded([&] { m_tools.press(m_context, m_pressedEntry, event->button(), pointer); });
    showToolMarks();
    // In Selection a right press opens the menu and is not added to m_dragButtons, so the timer
    // does not scroll while the menu is shown; the menu's commands use m_menuGridPoint.
    if (event->button() == Qt::RightButton && m_tools.active() == CanvasTools::Kind::Selection) {
        m_menuGridPoint = m_context.canvas.gridPoint(pointer.position);
        m_selectionMenu->popup(event->globalPosition().toPoint());
        return;
    }
    m_dragButtons |= event->button() & (Qt::LeftButton | Qt::RightButton);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        m_panning = false;
        // setTool with the active kind puts that tool's cursor back in place of the closed hand.
        setTool(m_tools.active());
        return;
    }
    // Read while the button still counts as held, so the release gets the same held position the
    // last move had.
    const CanvasPointer pointer = pointerAt(event->position().toPoint(), event->modifiers());
    m_dragButtons &= ~event->button();
    // An entry deleted by its own press (the right button) cannot take the release: the canvas
    // beneath it does.
    const bool entryStillThere = m_pressedEntry >= 0 && m_context.map.count() >= m_pressedCount
                                 && m_pressedEntry < m_context.map.count();
    guarded([&] { m_tools.release(m_context, entryStillThere ? m_pressedEntry : -1, event->button(), pointer); });
    m_pressedEntry = -1;
    showToolMarks();
    showPreviewAt(event->position().toPoint());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_panning) {
        // Dragging 30 pixels right sets the horizontal bar 30 below its value at the press, so the
        // map follows the hand.
        const QPoint moved = event->globalPosition().toPoint() - m_panFrom;
        m_view->horizontalScrollBar()->setValue(m_panScroll.x() - moved.x());
        m_view->verticalScrollBar()->setValue(m_panScroll.y() - moved.y());
        return;
    }
    const CanvasPointer pointer = pointerAt(event->position().toPoint(), event->modifiers());
    const int index = m_context.map.topmostAt(pointer.position);
    guarded([&] { m_tools.move(m_context, index, pointer); });
    showToolMarks();
    showPreviewAt(event->position().toPoint());
}

void CanvasWidget::showToolMarks()
{
    const QRect band = m_tools.tool().band();
    // The old and new band are repainted as one union, which clears the old dashes and draws the
    // new ones in one update.
    if (band != m_shownBand) {
        updateMapArea(m_shownBand.united(band));
        m_shownBand = band;
    }
    // A preview of thousands of copies is repainted as one area; its corners are the drag's ends,
    // so a new shape always has a new area.
    const QRect preview = m_tools.tool().preview().area();
    if (preview != m_shownPreview) {
        updateMapArea(m_shownPreview.united(preview));
        m_shownPreview = preview;
    }
}

void CanvasWidget::wheelEvent(QWheelEvent *event)
{
    // Without Ctrl the wheel scrolls the view.
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        // Ignored, the event goes on to the scroll area.
        event->ignore();
        return;
    }
    event->accept();
    // Deltas add up to whole notches: a touchpad sending steps of 40 zooms once on its third step,
    // and the remainder waits for the next event.
    m_wheelRest += event->angleDelta().y();
    ViewTransform zoom = m_zoom;
    for (; m_wheelRest >= kWheelNotch; m_wheelRest -= kWheelNotch)
        zoom = zoom.zoomedIn();
    for (; m_wheelRest <= -kWheelNotch; m_wheelRest += kWheelNotch)
        zoom = zoom.zoomedOut();
    // The pointer's place in the viewport is the anchor passed to setZoom.
    setZoom(zoom, mapTo(m_view->viewport(), event->position().toPoint()));
}

void CanvasWidget::leaveEvent(QEvent *event)
{
    hidePreview();
    QWidget::leaveEvent(event);
}

void CanvasWidget::keyPressEvent(QKeyEvent *event)
{
    // Shift moves by one pixel, otherwise by the grid step on that axis.
    const int stepX = event->modifiers().testFlag(Qt::ShiftModifier) ? 1 : m_context.canvas.gridStepX();
    const int stepY = event->modifiers().testFlag(Qt::ShiftModifier) ? 1 : m_context.canvas.gridStepY();
    QPoint offset;
    switch (event->key()) {
    case Qt::Key_Left: offset = QPoint(-stepX, 0); break;
    case Qt::Key_Right: offset = QPoint(stepX, 0); break;
    case Qt::Key_Up: offset = QPoint(0, -stepY); break;
    case Qt::Key_Down: offset = QPoint(0, stepY); break;
    case Qt::Key_Escape:
        // Escape cancels the current tool action and repaints its marks.
        guarded([this] { m_tools.cancel(m_context); });
        showToolMarks();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Without a selection the arrows scroll the view.
    if (m_context.map.selection().isEmpty()) {
        event->ignore();
        return;
    }
    guarded([&] { NudgeSelection(m_context, offset); });
}

bool CanvasWidget::event(QEvent *event)
{
    // The tip shows the tag of the topmost entry under the pointer and lasts while the pointer
    // stays inside that entry's screen rect.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = m_context.map.topmostAt(m_zoom.toMap(help->pos()));
        if (index >= 0)
            QToolTip::showText(help->globalPos(), m_context.map.entry(index).tag, this,
                               m_zoom.toScreen(m_context.map.entry(index).area()));
        else
            QToolTip::hideText();
        // The tooltip event is taken in both cases, so QWidget's own tooltip never shows.
        return true;
    }
    return QWidget::event(event);
}

} // namespace vornik
