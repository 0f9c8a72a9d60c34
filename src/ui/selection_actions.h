#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QMenu;

namespace vornik {

class CanvasWidget;
struct EditorContext;

// The commands on the canvas's selection as menu items with their keys, shared by the menu
// "Правка" and the selection tool's context menu.
class SelectionActions : public QObject {
    Q_OBJECT

public:
    SelectionActions(EditorContext &context, CanvasWidget *canvas);

    QAction *cut = nullptr;
    QAction *copy = nullptr;
    QAction *paste = nullptr;
    QAction *duplicate = nullptr;
    QAction *remove = nullptr;
    QAction *selectAll = nullptr;

    // The items in menu order, separators as null.
    QList<QAction *> inMenuOrder() const;
    void addTo(QMenu *menu) const;

private:
    QAction *make(const QString &caption, const QKeySequence &keys, const std::function<void()> &command);

    EditorContext &m_context;
    CanvasWidget *m_canvas;
};

} // namespace vornik
