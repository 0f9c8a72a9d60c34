/*
 * Adds the check and play-from-point commands to the main window. It creates the check list window
 * and a status bar line and stores both in the editor context, then adds the map and game check
 * actions to existing menus. It also adds a window-wide Ctrl+F5 action and appends an entry to the
 * canvas selection menu. Checks, showing a problem and playing from a point each run their work
 * through RunGuarded with the context's dialogs. Showing a problem switches to its map when
 * needed, selects the matching copy and scrolls the canvas to it.
 */
#include "ui/check_commands.h"

#include "core/checks/check.h"
#include "core/checks/check_texts.h"
#include "core/interaction/error_guard.h"
#include "core/interaction/status_line.h"
#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/map/map_list.h"
#include "core/map/map_selection.h"
#include "core/project/open_project.h"
#include "core/treelist/tree_list.h"
#include "launch/test_launch.h"
#include "ui/canvas_widget.h"
#include "ui/check_list_window.h"
#include "ui/tmap_editor.h"
#include "ui/tree_list_view.h"

#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

namespace vornik {

namespace {

// Status messages clear themselves after 10 000 ms, the timeout QStatusBar::showMessage takes.
constexpr int kStatusMilliseconds = 10000;
const QString kCheckMap = QStringLiteral("Проверить карту");
const QString kCheckGame = QStringLiteral("Проверить игру");
const QString kPlayFromPointer = QStringLiteral("Тест карты с точки под указателем");
const QString kPlayFromHere = QStringLiteral("Играть отсюда");

// The main window's status bar as the operations' status line; the window owns it.
class StatusBarLine : public QObject, public StatusLine {
public:
    // Parented to the window, so the window deletes it; the bar pointer is taken once here.
    explicit StatusBarLine(QMainWindow &window) : QObject(&window), m_bar(window.statusBar()) {}
    void showStatus(const QString &text) override { m_bar->showMessage(text, kStatusMilliseconds); }

private:
    QStatusBar *m_bar;
};

// Only direct child menus of the menu bar are searched, by exact title; the first match wins, and
// nullptr means none has that title.
QMenu *menuOf(TMap_Editor &window, const QString &title)
{
    for (QMenu *menu : window.menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        if (menu->title() == title)
            return menu;
    return nullptr;
}

// The command goes right after the launch it checks for.
void addAfter(TMap_Editor &window, const QString &menuTitle, const QString &launch, QAction *command)
{
    // Without the menu the command is silently not added anywhere.
    QMenu *menu = menuOf(window, menuTitle);
    if (menu == nullptr)
        return;
    const QList<QAction *> actions = menu->actions();
    const qsizetype at = actions.indexOf(window.menuAction(menuTitle, launch));
    // When the launch is missing (index -1) or is the last action, insertAction gets nullptr and
    // appends the command at the end. Example: [A, Тест карты, B] gives at = 1, so the command
    // goes before B.
    menu->insertAction(at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr, command);
}

void runCheck(TMap_Editor &window, CheckListWindow &list, bool wholeGame)
{
    EditorContext &context = window.context();
    // Without an open project nothing runs and no status is shown.
    if (!context.project.isOpen())
        return;
    RunGuarded(context.dialogs, [&] {
        const Problems problems = RunChecks(GatherCheckInput(context, {wholeGame, std::nullopt}));
        list.showProblems(problems);
        // The same count goes to the status bar that the list window puts in its title, e.g.
        // foundCount(3) for three problems.
        context.statusLine->showStatus(problems.empty() ? check_texts::nothingFound()
                                                        : check_texts::foundCount(int(problems.size())));
    });
}

// The problem's copy becomes the selection: the first entry of its tag at its position, or none.
void selectCopy(MapDocument &map, const Problem &problem)
{
    std::vector<int> found;
    // The caller must have checked problem.position. Only entries in the 1×1 rect at that point
    // are scanned, and an exact position match is still required.
    for (int index : map.entriesIn(QRect(*problem.position, QSize(1, 1)))) {
        // An empty problem tag matches an entry of any tag; the break keeps at most one entry.
        if (map.entry(index).position == *problem.position && (problem.tag.isEmpty() || map.entry(index).tag == problem.tag)) {
            found.push_back(index);
            break;
        }
    }
    // When nothing matched, an empty vector is passed.
    map.selection().select(std::move(found));
}

// Switches to the problem's map (the usual save question first) and centres the canvas on its
// copy. While the map properties window keeps the map list locked, only the current map is shown.
void showProblem(TMap_Editor &window, const Problem &problem)
{
    EditorContext &context = window.context();
    RunGuarded(context.dialogs, [&] {
        const std::optional<QString> &current = context.project.currentMap;
        // An empty problem map means the current map; names compare case-insensitively. With no
        // current map, any named map counts as elsewhere.
        const bool onCurrent = problem.map.isEmpty() || (current && current->compare(problem.map, Qt::CaseInsensitive) == 0);
        if (!onCurrent) {
            const int line = context.mapList.lineIndexOf(problem.map);
            // An unknown map, or a disabled map list view, ends the body with no switch and no
            // selection.
            if (line < 0 || !window.mapListView()->isEnabled())
                return;
            context.mapList.setSelected(line + 1);
            SelectMap(context);
        }
        // Problems without a position only switch the map.
        if (problem.position) {
            selectCopy(context.map, problem);
            QScrollArea *view = window.canvas()->view();
            // Margins of half the viewport (400 × 300 for an 800 × 600 view) make the scroll put
            // the point near the middle.
            view->ensureVisible(problem.position->x(), problem.position->y(), view->viewport()->width() / 2,
                                view->viewport()->height() / 2);
        }
    });
    // The views refresh even when the guarded body returned early or threw.
    window.refreshViews();
}

} // namespace

void PlayFromHere(TMap_Editor &window, QPoint gridPoint)
{
    RunGuarded(window.context().dialogs, [&] { RunMapTestFrom(window.context(), gridPoint); });
    window.refreshViews();
}

void InstallCheckCommands(TMap_Editor &window)
{
    EditorContext &context = window.context();
    // The list window is the context's problem view, so launches also report into it.
    auto *list = new CheckListWindow(&window);
    context.problemView = list;
    context.statusLine = new StatusBarLine(window);
    // Capturing the window by reference relies on the window being the connection's context
    // object, which ends the connection with it.
    QObject::connect(list, &CheckListWindow::problemActivated, &window,
                     [&window](const Problem &problem) { showProblem(window, problem); });

    auto *checkMap = new QAction(kCheckMap, &window);
    QObject::connect(checkMap, &QAction::triggered, &window, [&window, list] { runCheck(window, *list, false); });
    addAfter(window, QStringLiteral("Карта"), QStringLiteral("Тест карты"), checkMap);
    auto *checkGame = new QAction(kCheckGame, &window);
    QObject::connect(checkGame, &QAction::triggered, &window, [&window, list] { runCheck(window, *list, true); });
    addAfter(window, QStringLiteral("Игра"), QStringLiteral("Тест игры"), checkGame);

    auto *fromPointer = new QAction(kPlayFromPointer, &window);
    fromPointer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    // The action is added to the window rather than a menu, and WindowShortcut makes Ctrl+F5 work
    // wherever the focus is inside the main window.
    fromPointer->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(fromPointer, &QAction::triggered, &window, [&window] {
        const CanvasPointer pointer = window.canvas()->pointerNow();
        // Nothing happens when the pointer is outside the visible canvas; map pixels become a grid
        // point through the canvas controller.
        if (pointer.inside)
            PlayFromHere(window, window.context().canvas.gridPoint(pointer.position));
    });
    window.addAction(fromPointer);

    QMenu *menu = window.canvas()->selectionMenu();
    menu->addSeparator();
    // This entry uses the grid point where the menu was opened, not where the pointer is when it
    // is chosen.
    QObject::connect(menu->addAction(kPlayFromHere), &QAction::triggered, &window,
                     [&window] { PlayFromHere(window, window.canvas()->menuGridPoint()); });
}

} // namespace vornik
