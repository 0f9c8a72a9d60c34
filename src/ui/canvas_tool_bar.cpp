/*
 * Builds a text-only tool bar with one checkable action per canvas tool, all in one exclusive
 * QActionGroup, so checking one unchecks the others.
 */
#include "ui/canvas_tool_bar.h"

#include "core/map/canvas_tools.h"
#include "ui/canvas_widget.h"

#include <QActionGroup>
#include <QToolBar>

namespace vornik {

QToolBar *MakeCanvasToolBar(CanvasWidget *canvas, QWidget *parent)
{
    auto *bar = new QToolBar(parent);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *group = new QActionGroup(bar);
    const auto addTool = [&](const QString &caption, CanvasTools::Kind kind, const QKeySequence &key = {}) {
        QAction *action = bar->addAction(caption);
        action->setCheckable(true);
        // The check follows the canvas's active tool at the time the bar is built; after that the
        // actions set the tool themselves.
        action->setChecked(canvas->tools().active() == kind);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            // A tool with a key shows it in its tooltip, as in "Линия (L)".
            action->setToolTip(QStringLiteral("%1 (%2)").arg(caption, key.toString(QKeySequence::NativeText)));
        }
        group->addAction(action);
        // The canvas is the connection's context, so the connection ends when the canvas is
        // deleted.
        QObject::connect(action, &QAction::triggered, canvas, [canvas, kind] { canvas->setTool(kind); });
    };
    addTool(QStringLiteral("Карандаш"), CanvasTools::Kind::Pencil);
    addTool(QStringLiteral("Выделение"), CanvasTools::Kind::Selection);
    addTool(QStringLiteral("Прямоугольник"), CanvasTools::Kind::RectangleFill, Qt::Key_R);
    addTool(QStringLiteral("Контур"), CanvasTools::Kind::RectangleOutline, Qt::Key_O);
    addTool(QStringLiteral("Линия"), CanvasTools::Kind::Line, Qt::Key_L);
    return bar;
}

} // namespace vornik
