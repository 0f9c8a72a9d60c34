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
    const auto addTool = [&](const QString &caption, CanvasTools::Kind kind) {
        QAction *action = bar->addAction(caption);
        action->setCheckable(true);
        action->setChecked(canvas->tools().active() == kind);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, canvas, [canvas, kind] { canvas->setTool(kind); });
    };
    addTool(QStringLiteral("Карандаш"), CanvasTools::Kind::Pencil);
    addTool(QStringLiteral("Выделение"), CanvasTools::Kind::Selection);
    return bar;
}

} // namespace vornik
