/*
 * Adds the view commands to the map editor window: a ZoomMemory tied to the canvas, a "Вид" menu
 * put in front of the menu titled "Конструктор", and an overview dock on the right. Each zoom
 * command works out a new ViewTransform when it fires and hands it to the canvas; the canvas emits
 * zoomChanged, and ZoomMemory writes the new zoom into the open project's settings.
 */
#include "ui/canvas_view_commands.h"

#include "core/interaction/error_guard.h"
#include "core/map/canvas_zoom_setting.h"
#include "core/map/map_document.h"
#include "core/project/open_project.h"
#include "ui/canvas_widget.h"
#include "ui/map_overview.h"
#include "ui/tmap_editor.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>

namespace vornik {

namespace {

const QString kViewMenu = QStringLiteral("Вид");
const QString kZoomIn = QStringLiteral("Увеличить");
const QString kZoomOut = QStringLiteral("Уменьшить");
const QString kActualSize = QStringLiteral("Масштаб 1:1");
const QString kFitWindow = QStringLiteral("По размеру окна");
const QString kGrid = QStringLiteral("Сетка");
const QString kOverview = QStringLiteral("Обзор карты");
// The menu goes before the program's own menu, the last one.
const QString kMenuAfterView = QStringLiteral("Конструктор");

// Remembers the canvas's zoom in the open project's settings and takes it up when another project
// opens. Opening a project always clears the map, so the check runs after each clearing, once the
// operation that cleared it is over and the new project is in place.
class ZoomMemory : public QObject {
public:
    // Its parent is the canvas, so it is deleted together with the canvas.
    ZoomMemory(EditorContext &context, CanvasWidget &canvas)
        : QObject(&canvas)
        , m_context(context)
        , m_canvas(canvas)
    {
        // Queued, so the slot runs from the event loop after the operation that emitted reset has
        // returned.
        connect(&context.map, &MapDocument::reset, this, &ZoomMemory::takeUpForNewProject, Qt::QueuedConnection);
        connect(&canvas, &CanvasWidget::zoomChanged, this, &ZoomMemory::remember);
    }

private:
    void takeUpForNewProject()
    {
        const QString folder = m_context.project.projectFolder;
        // A map cleared within the same project keeps the zoom; the zoom is read again only when
        // the folder has changed.
        if (folder == m_shownFolder)
            return;
        m_shownFolder = folder;
        // setZoom emits zoomChanged; the flag stops remember from writing back the zoom that was
        // just read.
        m_takingUp = true;
        m_canvas.setZoom(folder.isEmpty() ? ViewTransform() : ReadCanvasZoom(folder));
        m_takingUp = false;
    }

    void remember()
    {
        if (m_takingUp || !m_context.project.isOpen())
            return;
        // The write runs under RunGuarded with the context's dialogs, so an error from it does not
        // leave the zoomChanged slot.
        RunGuarded(m_context.dialogs, [this] { WriteCanvasZoom(m_context.project.projectFolder, m_canvas.zoom()); });
    }

    EditorContext &m_context;
    CanvasWidget &m_canvas;
    QString m_shownFolder;
    bool m_takingUp = false;
};

QAction *addZoomCommand(QMenu *menu, const QString &caption, const QList<QKeySequence> &keys,
                        CanvasWidget *canvas, const std::function<ViewTransform()> &zoom)
{
    QAction *action = menu->addAction(caption);
    action->setShortcuts(keys);
    // zoom is called when the action fires, so zoomedIn starts from the canvas's zoom at that
    // moment.
    QObject::connect(action, &QAction::triggered, canvas, [canvas, zoom] { canvas->setZoom(zoom()); });
    return action;
}

// Returns the menu-bar action of the menu with that title, or null when there is none; insertMenu
// with null adds the menu at the end.
QAction *menuBefore(QMenuBar *bar, const QString &title)
{
    for (QAction *action : bar->actions())
        if (action->menu() != nullptr && action->menu()->title() == title)
            return action;
    return nullptr;
}

} // namespace

void InstallCanvasView(TMap_Editor &window)
{
    CanvasWidget *canvas = window.canvas();
    new ZoomMemory(window.context(), *canvas);

    auto *menu = new QMenu(kViewMenu, window.menuBar());
    window.menuBar()->insertMenu(menuBefore(window.menuBar(), kMenuAfterView), menu);
    // Ctrl+= sits beside the platform's ZoomIn keys, so the key that carries the plus also works
    // without Shift.
    addZoomCommand(menu, kZoomIn, {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, canvas,
                   [canvas] { return canvas->zoom().zoomedIn(); });
    addZoomCommand(menu, kZoomOut, {QKeySequence::ZoomOut}, canvas, [canvas] { return canvas->zoom().zoomedOut(); });
    addZoomCommand(menu, kActualSize, {QKeySequence(Qt::CTRL | Qt::Key_0)}, canvas, [] { return ViewTransform(); });
    addZoomCommand(menu, kFitWindow, {}, canvas, [canvas] { return canvas->fittingZoom(); });
    menu->addSeparator();
    QAction *grid = menu->addAction(kGrid);
    grid->setCheckable(true);
    grid->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    QObject::connect(grid, &QAction::toggled, canvas, &CanvasWidget::setGridShown);

    auto *dock = new QDockWidget(kOverview, &window);
    // The object name lets QMainWindow save and restore the dock's state.
    dock->setObjectName(kOverview);
    dock->setWidget(new MapOverview(*canvas, window.context().map, dock));
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    // The dock's own toggle action shows and hides it, and its check follows whether the dock is
    // shown.
    menu->addAction(dock->toggleViewAction());
}

} // namespace vornik
