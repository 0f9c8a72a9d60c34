#pragma once

#include "core/map/canvas_tools.h"
#include "core/map/view_transform.h"
#include "ui/placed_objects_painter.h"

#include <QWidget>

#include <QImage>

#include <functional>
#include <memory>

class QMenu;
class QMimeData;
class QScrollArea;

namespace vornik {

struct EditorContext;
struct CanvasPointer;
class SelectionActions;

// The map canvas: one painted widget the size of the map at its zoom, inside a scroll area. It
// draws the placed objects of the exposed area only, the selected ones highlighted, and hands mouse
// events to the active tool and its 10 ms timer to the canvas controller, always in map pixels:
// the zoom's transform is the only place screen pixels become map pixels. The middle button pans,
// and a drag near or past an edge of the view scrolls it.
class CanvasWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTickMilliseconds = 10;

    explicit CanvasWidget(EditorContext &context, QWidget *parent = nullptr);

    // The scroll area that shows the canvas; the canvas lives inside it.
    QScrollArea *view() const { return m_view; }

    // The timer runs only while the main window is active.
    void setTimerRunning(bool running);
    bool timerRunning() const;

    // Where the pointer is now, in map pixels, and whether it is over the visible part. During a
    // drag, a pointer past an edge of the view beyond which more map lies counts as at that edge.
    CanvasPointer pointerNow() const;
    // One timer tick with the pointer where it is now; during a drag near an edge the view first
    // scrolls toward it.
    void tickNow();

    const ViewTransform &zoom() const { return m_zoom; }
    // The zoom about the point of the visible area (its middle when none is given): the map point
    // shown there stays there.
    void setZoom(const ViewTransform &zoom);
    void setZoom(const ViewTransform &zoom, QPoint inView);
    // The zoom at which the whole map fits the visible area.
    ViewTransform fittingZoom() const;
    // The part of the map the view shows, in map pixels.
    QRect visibleMapArea() const;
    // Scrolls so that the map point is in the middle of the view, as far as the map allows.
    void centerOn(QPoint mapPoint);

    // The grid lines at the grid step (Ctrl+G).
    bool gridShown() const { return m_gridShown; }
    void setGridShown(bool shown);

    CanvasTools &tools() { return m_tools; }
    void setTool(CanvasTools::Kind kind);
    SelectionActions &selectionActions() const { return *m_actions; }
    QMenu *selectionMenu() const { return m_selectionMenu; }
    // The grid point the selection tool's context menu was opened at.
    QPoint menuGridPoint() const { return m_menuGridPoint; }
    // Ctrl+V: the clipboard's copies at the pointer's grid point, following it until a click.
    void pasteAtPointer(const QMimeData &mime);
    // A command on the map from outside the mouse events: errors shown, then handled().
    void run(const std::function<void()> &command);
    // Scrolls the view so that the map point shows, in the middle of the view when it was out of it.
    void bringIntoView(QPoint mapPoint);

signals:
    // After each of its handlers, whatever the handler changed.
    void handled();
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The pointer at a position of this widget (screen pixels of the canvas).
    CanvasPointer pointerAt(QPoint widgetPosition, Qt::KeyboardModifiers modifiers) const;
    // During a drag: a position past an edge of the view that can scroll further moved onto it.
    QPoint heldInView(QPoint widgetPosition) const;
    // Scrolls toward an edge the dragging pointer is near or past; true when the view moved.
    bool scrollTowardPointer();
    void guarded(const std::function<void()> &handler);
    void updateMapArea(const QRect &mapArea);
    void paintSelection(QPainter &painter, const QRect &mapArea);
    // The armed object's icon on the grid point under the pointer, or nothing.
    void showPreviewAt(QPoint widgetPosition);
    void hidePreview();
    // Repaints where the active tool's rubber band or drawing preview was and now is.
    void showToolMarks();

    EditorContext &m_context;
    QScrollArea *m_view;
    class QTimer *m_timer;
    // What the last press went to: an entry's index, or -1 for the empty canvas. Its release goes
    // to the same place, as long as that entry is still there.
    int m_pressedEntry = -1;
    int m_pressedCount = 0;
    CanvasTools m_tools;
    QRect m_shownBand;
    QRect m_shownPreview;
    SelectionActions *m_actions;
    QMenu *m_selectionMenu;
    QPoint m_menuGridPoint;

    ViewTransform m_zoom;
    PlacedObjectsPainter m_painter;
    bool m_gridShown = false;
    int m_wheelRest = 0;   // wheel turns short of a whole notch
    // The left or right button a press on the canvas holds down: a drag the view follows.
    Qt::MouseButtons m_dragButtons;
    // Middle-button panning: where the pointer (on the screen) and the scroll bars were at its press.
    bool m_panning = false;
    QPoint m_panFrom;
    QPoint m_panScroll;
    // The placement preview: the armed object's icon at a grid point, in map pixels.
    std::shared_ptr<const QImage> m_previewIcon;
    QPoint m_previewAt;
};

} // namespace vornik
