#include "ui/canvas_widget.h"

#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/map/selection_commands.h"
#include "core/project/editor_context.h"
#include "core/interaction/error_guard.h"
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

namespace vornik {

CanvasWidget::CanvasWidget(EditorContext &context, QWidget *parent)
    : QWidget(nullptr)
    , m_context(context)
    , m_view(new QScrollArea(parent))
    , m_timer(new QTimer(this))
    , m_actions(nullptr)
    , m_selectionMenu(nullptr)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setAutoFillBackground(false);
    resize(context.map.canvasSize());

    m_view->setWidget(this);
    m_view->setWidgetResizable(false);
    m_view->horizontalScrollBar()->setTracking(true);
    m_view->verticalScrollBar()->setTracking(true);
    m_view->horizontalScrollBar()->setSingleStep(32);
    m_view->verticalScrollBar()->setSingleStep(32);

    MapDocument &map = context.map;
    connect(&map, &MapDocument::entryChanged, this, [this](QRect oldArea, QRect newArea) {
        if (!oldArea.isEmpty())
            update(oldArea);
        if (!newArea.isEmpty())
            update(newArea);
    });
    connect(&map, &MapDocument::reset, this, qOverload<>(&QWidget::update));
    connect(&map, &MapDocument::canvasSizeChanged, this, [this](QSize size) { resize(size); });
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

CanvasPointer CanvasWidget::pointerAt(QPoint canvasPosition, Qt::KeyboardModifiers modifiers) const
{
    CanvasPointer pointer;
    pointer.position = canvasPosition;
    // Over the visible part of the canvas: the view's viewport, which leaves out the scroll bars.
    pointer.inside = m_view->viewport()->rect().contains(mapTo(m_view->viewport(), canvasPosition));
    pointer.shift = modifiers.testFlag(Qt::ShiftModifier);
    pointer.control = modifiers.testFlag(Qt::ControlModifier);
    return pointer;
}

CanvasPointer CanvasWidget::pointerNow() const
{
    return pointerAt(mapFromGlobal(QCursor::pos()), QGuiApplication::queryKeyboardModifiers());
}

void CanvasWidget::tickNow()
{
    guarded([this] { m_context.canvas.tick(m_context, pointerNow()); });
}

void CanvasWidget::guarded(const std::function<void()> &handler)
{
    RunGuarded(m_context.dialogs, handler);
    emit handled();
}

void CanvasWidget::run(const std::function<void()> &command)
{
    guarded(command);
}

void CanvasWidget::bringIntoView(QPoint mapPoint)
{
    m_view->ensureVisible(mapPoint.x(), mapPoint.y(), m_view->viewport()->width() / 2, m_view->viewport()->height() / 2);
}

void CanvasWidget::setTool(CanvasTools::Kind kind)
{
    m_tools.setActive(kind);
    showToolMarks();
    // The tools that put copies on grid points aim with the cross-hair.
    setCursor(kind == CanvasTools::Kind::Selection ? Qt::ArrowCursor : Qt::CrossCursor);
}

void CanvasWidget::pasteAtPointer(const QMimeData &mime)
{
    guarded([&] {
        const QPoint gridPoint = m_context.canvas.gridPoint(pointerNow().position);
        if (PasteEntries(m_context, mime, gridPoint))
            m_tools.carry(gridPoint);
    });
}

void CanvasWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, palette().color(QPalette::ToolTipBase));
    const MapDocument &map = m_context.map;
    for (int index : map.entriesIn(area)) {
        const PlacedObject &entry = map.entry(index);
        painter.drawImage(entry.position, *entry.picture);
    }
    paintSelection(painter, area);
    PaintDrawingPreview(painter, m_tools.tool().preview(), area);
    if (const QRect band = m_tools.tool().band(); !band.isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band.adjusted(0, 0, -1, -1));
    }
}

void CanvasWidget::paintSelection(QPainter &painter, const QRect &area)
{
    const MapDocument &map = m_context.map;
    if (map.selection().isEmpty())
        return;
    // A tinted cover and a frame of the system's highlight colour, plain on any icon.
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(90);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(tint);
    for (int index : map.entriesIn(area)) {
        if (map.selection().contains(index))
            painter.drawRect(map.entry(index).area().adjusted(1, 1, -1, -1));
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    const CanvasPointer pointer = pointerAt(position, event->modifiers());
    m_pressedEntry = m_context.map.topmostAt(position);
    m_pressedCount = m_context.map.count();
    guarded([&] { m_tools.press(m_context, m_pressedEntry, event->button(), pointer); });
    showToolMarks();
    if (event->button() == Qt::RightButton && m_tools.active() == CanvasTools::Kind::Selection) {
        m_menuGridPoint = m_context.canvas.gridPoint(position);
        m_selectionMenu->popup(event->globalPosition().toPoint());
    }
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const CanvasPointer pointer = pointerAt(event->position().toPoint(), event->modifiers());
    // An entry deleted by its own press (the right button) cannot take the release: the canvas
    // beneath it does.
    const bool entryStillThere = m_pressedEntry >= 0 && m_context.map.count() >= m_pressedCount
                                 && m_pressedEntry < m_context.map.count();
    guarded([&] { m_tools.release(m_context, entryStillThere ? m_pressedEntry : -1, event->button(), pointer); });
    m_pressedEntry = -1;
    showToolMarks();
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    const int index = m_context.map.topmostAt(position);
    guarded([&] { m_tools.move(m_context, index, pointerAt(position, event->modifiers())); });
    showToolMarks();
}

void CanvasWidget::showToolMarks()
{
    const QRect band = m_tools.tool().band();
    if (band != m_shownBand) {
        update(m_shownBand.united(band));
        m_shownBand = band;
    }
    // A preview of thousands of copies is repainted as one area; its corners are the drag's ends,
    // so a new shape always has a new area.
    const QRect preview = m_tools.tool().preview().area();
    if (preview != m_shownPreview) {
        update(m_shownPreview.united(preview));
        m_shownPreview = preview;
    }
}

void CanvasWidget::keyPressEvent(QKeyEvent *event)
{
    const int stepX = event->modifiers().testFlag(Qt::ShiftModifier) ? 1 : m_context.canvas.gridStepX();
    const int stepY = event->modifiers().testFlag(Qt::ShiftModifier) ? 1 : m_context.canvas.gridStepY();
    QPoint offset;
    switch (event->key()) {
    case Qt::Key_Left: offset = QPoint(-stepX, 0); break;
    case Qt::Key_Right: offset = QPoint(stepX, 0); break;
    case Qt::Key_Up: offset = QPoint(0, -stepY); break;
    case Qt::Key_Down: offset = QPoint(0, stepY); break;
    case Qt::Key_Escape:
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
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = m_context.map.topmostAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), m_context.map.entry(index).tag, this,
                               m_context.map.entry(index).area());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace vornik
