#pragma once

#include "core/map/canvas_tools.h"

#include <QWidget>

#include <functional>

class QMenu;
class QMimeData;
class QScrollArea;

namespace vornik {

struct EditorContext;
struct CanvasPointer;
class SelectionActions;

// The map canvas: one painted widget the size of the map, inside a scroll area. It draws the
// placed objects of the exposed area only, the selected ones highlighted, and hands mouse events
// to the active tool and its 10 ms timer to the canvas controller.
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

    // Where the pointer is now, in canvas coordinates, and whether it is over the visible part.
    CanvasPointer pointerNow() const;
    // One timer tick with the pointer where it is now.
    void tickNow();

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

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    CanvasPointer pointerAt(QPoint canvasPosition, Qt::KeyboardModifiers modifiers) const;
    void guarded(const std::function<void()> &handler);
    void paintSelection(QPainter &painter, const QRect &area);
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
};

} // namespace vornik
