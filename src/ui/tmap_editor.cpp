/*
 * The editor's main window: a left panel with the map list over the object tree, a top panel with
 * the grid fields, the cursor labels and two check boxes, the canvas under its tool bar, the menu
 * bar and the two lists' context menus. Menu commands and most panel edits go through run, which
 * executes them under RunGuarded and then refreshes the lists, the title and the unsaved mark.
 * Opening a project goes through runProjectCommand, which enables the window and offers map
 * recovery. The window's placement and panels are read from Start.ini at construction and written
 * back on close, and a timer calls the autosave every minute.
 */
#include "ui/tmap_editor.h"

#include "core/catalogue/catalogue_operations.h"
#include "core/catalogue/kinds.h"
#include "core/ini/ini_file.h"
#include "core/interaction/dialogs.h"
#include "core/interaction/shell.h"
#include "core/map/map_list.h"
#include "core/map/map_operations.h"
#include "core/map/map_recovery.h"
#include "core/project/leave_program.h"
#include "core/project/new_project.h"
#include "core/project/own_files.h"
#include "core/project/paths.h"
#include "core/project/project_save.h"
#include "core/project/window_title.h"
#include "launch/test_launch.h"
#include "ui/canvas_tool_bar.h"
#include "ui/canvas_view_commands.h"
#include "ui/canvas_widget.h"
#include "ui/check_commands.h"
#include "ui/copy_finder.h"
#include "ui/edit_menu.h"
#include "core/interaction/error_guard.h"
#include "ui/manual_command.h"
#include "ui/site_addresses.h"
#include "ui/tree_list_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace vornik {

namespace {

// Navy text for the panel captions and the cursor labels, set through navyLabel.
const QColor kNavy(0, 0, 128);
// Design width of the left panel in pixels, applied once in buildLayout.
constexpr int kLeftPanelWidth = 217;
// Starting height of the map list; the object tree below it asks for 400.
constexpr int kMapListHeight = 248;
constexpr int kSplitterWidth = 3;
constexpr int kTopPanelHeight = 72;
constexpr int kBottomBarHeight = 52;
// Row height forced on the map list through a style sheet.
constexpr int kListRowHeight = 19;
// How often the canvas of a map with unsaved changes goes to its recovery file.
constexpr std::chrono::seconds kAutosaveInterval{60};

// The window's placement is remembered in "Start.ini" beside the executable.
const QString kPlacementSection = QStringLiteral("Placement");
// Holds the Base64 of saveGeometry; an empty or unreadable value opens the window maximized.
const QString kPlacementKey = QStringLiteral("Geometry");
// Which panels (the map overview) are shown, and where they are docked.
const QString kPanelsKey = QStringLiteral("Panels");

// The window system shows the modified marker in place of this, and nothing while unmodified.
const QString kModifiedPlaceholder = QStringLiteral("[*]");
const QString kProjectSaved = QStringLiteral("Проект сохранён");
// The saved-project confirmation stays in the status bar for five seconds.
constexpr int kStatusMilliseconds = 5000;

// Changes only the label's own WindowText colour in its palette, so the caption turns navy and
// nothing else does.
QLabel *navyLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, kNavy);
    label->setPalette(colours);
    return label;
}

} // namespace

// The context bundles references to the window's own models with the services passed in, and the
// commands below all receive it.
TMap_Editor::TMap_Editor(const QString &installFolder, Dialogs &dialogs, Progress &progress, Shell &shell)
    : m_installFolder(installFolder)
    , m_context{installFolder, m_project, m_objectTree, m_mapList, m_recentProjects, m_map, m_controller,
                dialogs, progress, shell}
{
    for (const KindInfo &kind : Kinds())
        m_objectTree.addSibling(0, kind.category);
    m_objectTree.setSelected(1);
    // Set before buildLayout, which splits width() between the left panel and the right side.
    resize(890, 641);
    buildLayout();
    buildMenus();
    buildContextMenus();
    InstallCheckCommands(*this);
    InstallCanvasView(*this);
    InstallCopyFinder(*this);
    // The lists and the title are filled once, then the whole window stays disabled until
    // projectOpened enables it.
    refreshViews();
    setEnabled(false);
    // Comes after the layout is built, so the restored panel state finds its panels.
    restorePlacement();

    // Calls m_autosave.run every 60 seconds whether or not a project is open; the window owns the
    // timer.
    auto *autosave = new QTimer(this);
    autosave->setInterval(kAutosaveInterval);
    connect(autosave, &QTimer::timeout, this, [this] { m_autosave.run(); });
    autosave->start();
}

void TMap_Editor::buildLayout()
{
    setAutoFillBackground(true);
    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *sides = new QSplitter(Qt::Horizontal, central);
    sides->setHandleWidth(kSplitterWidth);
    // Neither side can be dragged down to nothing.
    sides->setChildrenCollapsible(false);

    // Left panel: the map list over the object tree.
    auto *lists = new QSplitter(Qt::Vertical, sides);
    lists->setHandleWidth(kSplitterWidth);
    lists->setChildrenCollapsible(false);
    auto *mapsPart = new QWidget(lists);
    auto *mapsLayout = new QVBoxLayout(mapsPart);
    mapsLayout->setContentsMargins(0, 0, 0, 0);
    mapsLayout->setSpacing(0);
    mapsLayout->addWidget(navyLabel(QStringLiteral(" Карты проекта:"), mapsPart));
    m_mapListView = new TreeListView(m_mapList, mapsPart);
    m_mapListView->setRootIsDecorated(false);
    m_mapListView->setOnlyClicksSelect(true);
    m_mapListView->setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; }").arg(kListRowHeight));
    mapsLayout->addWidget(m_mapListView);
    auto *objectsPart = new QWidget(lists);
    auto *objectsLayout = new QVBoxLayout(objectsPart);
    objectsLayout->setContentsMargins(0, 0, 0, 0);
    objectsLayout->setSpacing(0);
    objectsLayout->addWidget(navyLabel(QStringLiteral(" Объекты проекта:"), objectsPart));
    m_objectTreeView = new TreeListView(m_objectTree, objectsPart);
    m_objectTreeView->setRightClickSelects(true);
    objectsLayout->addWidget(m_objectTreeView);
    lists->addWidget(mapsPart);
    lists->addWidget(objectsPart);
    // QSplitter shares any height above or below 648 between the two parts in proportion to 248
    // and 400.
    lists->setSizes({kMapListHeight, 400});
    // Both lists stay disabled until projectOpened enables them.
    m_mapListView->setEnabled(false);
    m_objectTreeView->setEnabled(false);

    // Right part: the white top panel over the canvas.
    auto *right = new QWidget(sides);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    auto *top = new QWidget(right);
    top->setFixedHeight(kTopPanelHeight);
    // A narrow window cuts the panel off at the right instead of squeezing the left panel.
    top->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    top->setAutoFillBackground(true);
    QPalette white = top->palette();
    white.setColor(QPalette::Window, Qt::white);
    top->setPalette(white);
    auto *topLayout = new QHBoxLayout(top);
    // Tight spacing: at the window's design width the whole panel, check boxes included, shows.
    topLayout->setContentsMargins(4, 0, 4, 2);
    topLayout->setSpacing(4);

    auto *grid = new QGroupBox(QStringLiteral("Сетка"), top);
    auto *gridLayout = new QFormLayout(grid);
    gridLayout->setContentsMargins(4, 0, 4, 2);
    gridLayout->setVerticalSpacing(1);
    // The fields start with the controller's current texts; edits flow back through the
    // textChanged connections below.
    m_gridHeight = new QLineEdit(m_controller.gridHeightText(), grid);
    m_gridWidth = new QLineEdit(m_controller.gridWidthText(), grid);
    // Fixed in policy too, or the group would take a share of a wide window's room.
    for (QLineEdit *field : {m_gridHeight, m_gridWidth}) {
        field->setFixedWidth(36);
        field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    gridLayout->addRow(QStringLiteral("Высота:"), m_gridHeight);
    gridLayout->addRow(QStringLiteral("Ширина:"), m_gridWidth);
    topLayout->addWidget(grid);

    auto *cursor = new QGroupBox(QStringLiteral("Курсор"), top);
    auto *cursorLayout = new QGridLayout(cursor);
    cursorLayout->setContentsMargins(4, 0, 4, 2);
    cursorLayout->setVerticalSpacing(1);
    cursorLayout->setHorizontalSpacing(4);
    // Four labels in two columns: i % 2 picks the row and i / 2 the column, so labels 0 and 1 fill
    // the first column and 2 and 3 the second, the order showCursorLabels fills them in.
    for (int i = 0; i < 4; ++i) {
        QLabel *label = navyLabel(QString(), cursor);
        // Room for four-digit coordinates, so the labels keep their places while the pointer moves.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Курсор X: 0000")));
        m_cursorLabels << label;
        cursorLayout->addWidget(label, i % 2, i / 2);
    }
    topLayout->addWidget(cursor);

    auto *boxes = new QVBoxLayout;
    m_autoGrid = new QCheckBox(QStringLiteral("Автонастрока сетки под объект"), top);
    m_deleteOnOverlap = new QCheckBox(QStringLiteral("При попадании объектов друг на друга удалять"), top);
    // Starts from the controller's setting; its toggles go straight to the controller, outside
    // run.
    m_deleteOnOverlap->setChecked(m_controller.deleteOnOverlap());
    boxes->addWidget(m_autoGrid);
    boxes->addWidget(m_deleteOnOverlap);
    topLayout->addLayout(boxes);
    // The stretch takes spare width, keeping the groups packed at the left.
    topLayout->addStretch();
    rightLayout->addWidget(top);

    // The canvas gets the shared context; its view, under the tool bar, is what goes into the
    // layout.
    m_canvas = new CanvasWidget(m_context, right);
    rightLayout->addWidget(MakeCanvasToolBar(m_canvas, right));
    rightLayout->addWidget(m_canvas->view());

    sides->addWidget(lists);
    sides->addWidget(right);
    // Only the right side grows when the window widens.
    sides->setStretchFactor(0, 0);
    sides->setStretchFactor(1, 1);
    // The left panel starts at its design width, whatever size the window opens with.
    lists->resize(kLeftPanelWidth, lists->height());
    // With the constructor's width of 890, the right side starts at 890 - 217 = 673 pixels.
    sides->setSizes({kLeftPanelWidth, width() - kLeftPanelWidth});
    // Stretch 1 gives the splitter all the height above the fixed 52-pixel bottom bar.
    outer->addWidget(sides, 1);

    auto *bottom = new QWidget(central);
    bottom->setFixedHeight(kBottomBarHeight);
    outer->addWidget(bottom);
    setCentralWidget(central);
    // Made now, so that the first confirmation shown there does not move the panels.
    statusBar();

    showCursorLabels();
    // The labels change whenever the controller says so, not only after commands.
    connect(&m_controller, &CanvasController::labelsChanged, this, &TMap_Editor::showCursorLabels);
    // Changes of the map come from the canvas's handlers and from anything else that edits the
    // document; the mark is shown once the change, with its modified flag, is complete.
    connect(m_canvas, &CanvasWidget::handled, this, &TMap_Editor::showUnsavedMark);
    connect(&m_map, &MapDocument::entryChanged, this, &TMap_Editor::showUnsavedMark, Qt::QueuedConnection);
    connect(&m_map, &MapDocument::reset, this, &TMap_Editor::showUnsavedMark, Qt::QueuedConnection);
    connect(m_gridWidth, &QLineEdit::textChanged, this,
            [this](const QString &text) { run([&] { m_controller.setGridWidthText(text); }); });
    connect(m_gridHeight, &QLineEdit::textChanged, this,
            [this](const QString &text) { run([&] { m_controller.setGridHeightText(text); }); });
    // clicked fires only on the user's click, never when code calls setChecked, unlike toggled.
    connect(m_autoGrid, &QCheckBox::clicked, this, [this](bool ticked) { run([&] { m_controller.clickAutoGrid(ticked); }); });
    // Called directly, with no RunGuarded and no refresh.
    connect(m_deleteOnOverlap, &QCheckBox::toggled, this, [this](bool ticked) { m_controller.setDeleteOnOverlap(ticked); });

    // A single click and a double click both select the map.
    connect(m_mapListView, &TreeListView::lineClicked, this, [this] { run([this] { SelectMap(m_context); }); });
    connect(m_mapListView, &TreeListView::lineDoubleClicked, this, [this] { run([this] { SelectMap(m_context); }); });
    connect(m_objectTreeView, &TreeListView::lineClicked, this, [this] { run([this] { ClickObjectTreeLine(m_context); }); });
    // A double click on an object line opens its properties, as the context menu's "Свойства"
    // does.
    connect(m_objectTreeView, &TreeListView::lineDoubleClicked, this, &TMap_Editor::openPropertiesOfSelection);
}

// The trigger runs the command through run; with needsProject set, a trigger while no project is
// open does nothing at all, with no refresh.
QAction *TMap_Editor::addCommand(QMenu *menu, const QString &caption, bool needsProject, const std::function<void()> &command)
{
    QAction *action = menu->addAction(caption);
    connect(action, &QAction::triggered, this, [this, needsProject, command] {
        if (needsProject && !m_project.isOpen())
            return;
        run(command);
    });
    return action;
}

void TMap_Editor::buildMenus()
{
    // The window openers in m_windows are std::function slots that may be unset; show calls one
    // only if it is set.
    auto show = [](const std::function<void()> &window) {
        if (window)
            window();
    };
    QStyle *look = style();

    QMenu *file = menuBar()->addMenu(QStringLiteral("Файл"));
    QAction *newProject = addCommand(file, QStringLiteral("Новый проект"), false,
                                     [this] { runProjectCommand([this] { return NewProject(m_context); }); });
    newProject->setIcon(look->standardIcon(QStyle::SP_FileIcon));
    newProject->setShortcut(QKeySequence::New);
    // Only shows the start window; the command itself opens nothing.
    QAction *openProject = addCommand(file, QStringLiteral("Открыть проект"), false,
                                      [this, show] { show(m_windows.showStartWindow); });
    openProject->setIcon(look->standardIcon(QStyle::SP_DialogOpenButton));
    openProject->setShortcut(QKeySequence::Open);
    file->addSeparator();
    // If SaveProject throws, the lambda stops before the status message, so the message appears
    // only after a save that returned.
    QAction *saveProject = addCommand(file, QStringLiteral("Сохранить проект"), true, [this] {
        SaveProject(m_context);
        statusBar()->showMessage(kProjectSaved, kStatusMilliseconds);
    });
    saveProject->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));
    saveProject->setShortcut(QKeySequence::Save);
    file->addSeparator();
    addCommand(file, QStringLiteral("Создать ЕХЕ"), true, [this, show] { show(m_windows.showExport); })
        ->setIcon(look->standardIcon(QStyle::SP_ComputerIcon));
    file->addSeparator();
    addCommand(file, QStringLiteral("Выход"), false, [this] { close(); })
        ->setIcon(look->standardIcon(QStyle::SP_DialogCloseButton));

    // Built from the map's history and the canvas's selection actions, so the canvas must already
    // exist when buildMenus runs.
    FillEditMenu(menuBar()->addMenu(QStringLiteral("Правка")), m_map.history(), m_canvas->selectionActions());

    QMenu *game = menuBar()->addMenu(QStringLiteral("Игра"));
    addCommand(game, QStringLiteral("Тест игры"), true, [this] { RunGameTest(m_context); })
        ->setShortcut(Qt::Key_F6);
    game->addSeparator();
    addCommand(game, QStringLiteral("Свойства"), true, [this, show] { show(m_windows.showOptions); });
    addCommand(game, QStringLiteral("Редактировать меню"), true, [this, show] { show(m_windows.showMenuEditor); });
    addCommand(game, QStringLiteral("Окно \"Игра пройдена\""), true, [this, show] { show(m_windows.showWinScreen); });
    addCommand(game, QStringLiteral("Окно \"Вы проиграли\""), true, [this, show] { show(m_windows.showLoseScreen); });

    QMenu *map = menuBar()->addMenu(QStringLiteral("Карта"));
    // F5 tests the map, F6 the game.
    addCommand(map, QStringLiteral("Тест карты"), true, [this] { RunMapTest(m_context); })->setShortcut(Qt::Key_F5);
    map->addSeparator();
    addCommand(map, QStringLiteral("Новая карта"), true, [this] { NewMap(m_context); });
    addCommand(map, QStringLiteral("Удалть карту"), true, [this] { DeleteMap(m_context); });
    map->addSeparator();
    addCommand(map, QStringLiteral("Переместить Вверх"), true, [this] { MoveMapUp(m_context); });
    addCommand(map, QStringLiteral("Переместить Вниз"), true, [this] { MoveMapDown(m_context); });
    map->addSeparator();
    // Goes through renameMap, which also reports a change of the current map's name to m_windows.
    addCommand(map, QStringLiteral("Переименовать"), false, [this] { renameMap(); });
    map->addSeparator();
    // With an empty map list nothing happens; otherwise the held object is released before the map
    // properties window opens.
    addCommand(map, QStringLiteral("Свойства карты"), true, [this, show] {
        if (!m_mapList.isEmpty()) {
            m_controller.releaseHeldObject();
            show(m_windows.showMapProperties);
        }
    });
    map->addSeparator();
    addCommand(map, QStringLiteral("Очистить карту"), false, [this] { ClearMap(m_context, false); });

    QMenu *maker = menuBar()->addMenu(QStringLiteral("Конструктор"));
    addCommand(maker, QStringLiteral("Сайт проекта"), false, [this] { m_context.shell.openAddress(site::kSiteAddress); });
    addCommand(maker, QStringLiteral("Форум конструктора"), false,
               [this] { m_context.shell.openAddress(site::kForumAddress); });
    maker->addSeparator();
    addCommand(maker, QStringLiteral("Разработчики"), false, [this, show] { show(m_windows.showCredits); });
    addCommand(maker, QStringLiteral("Справка"), false, [this] {
        m_context.dialogs.showMessage(QStringLiteral("Пока в разработке.... Трясите разрабортчиков справки... :)"));
    });
    // The manual's item is added by AddManualCommand, which gets the installation folder.
    AddManualCommand(maker, this, m_installFolder);
}

void TMap_Editor::buildContextMenus()
{
    // The context items pass false for needsProject; their lists stay disabled until a project
    // opens.
    m_mapListMenu = new QMenu(this);
    addCommand(m_mapListMenu, QStringLiteral("Новая"), false, [this] { NewMap(m_context); });
    addCommand(m_mapListMenu, QStringLiteral("Удалить"), false, [this] { DeleteMap(m_context); });
    m_mapListMenu->addSeparator();
    addCommand(m_mapListMenu, QStringLiteral("Вверх"), false, [this] { MoveMapUp(m_context); });
    addCommand(m_mapListMenu, QStringLiteral("Вниз"), false, [this] { MoveMapDown(m_context); });
    m_mapListMenu->addSeparator();
    addCommand(m_mapListMenu, QStringLiteral("Переименовать"), false, [this] { renameMap(); });
    // Checks showMapProperties itself, since it calls the opener without show.
    addCommand(m_mapListMenu, QStringLiteral("Свойства"), false, [this] {
        if (!m_mapList.isEmpty() && m_windows.showMapProperties) {
            m_controller.releaseHeldObject();
            m_windows.showMapProperties();
        }
    });
    // The position comes in viewport coordinates, so it is mapped from the viewport to the screen.
    connect(m_mapListView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_mapListMenu->popup(m_mapListView->viewport()->mapToGlobal(at)); });

    m_objectTreeMenu = new QMenu(this);
    addCommand(m_objectTreeMenu, QStringLiteral("Добавить"), false, [this] { AddObject(m_context); });
    addCommand(m_objectTreeMenu, QStringLiteral("Удалить"), false, [this] { DeleteObject(m_context); });
    m_objectTreeMenu->addSeparator();
    // Connected directly, outside addCommand, because openPropertiesOfSelection does its own run.
    QAction *properties = m_objectTreeMenu->addAction(QStringLiteral("Свойства"));
    connect(properties, &QAction::triggered, this, &TMap_Editor::openPropertiesOfSelection);
    connect(m_objectTreeView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_objectTreeMenu->popup(m_objectTreeView->viewport()->mapToGlobal(at)); });
}

// The properties request is asked for under run; the object editor opens only when the request
// names a kind and an opener is set.
void TMap_Editor::openPropertiesOfSelection()
{
    run([this] {
        const PropertiesRequest request = OpenProperties(m_context);
        if (request.kind != nullptr && m_windows.showObjectEditor)
            m_windows.showObjectEditor(request);
    });
}

// The current map's name is taken before the rename; if there was one and it differs afterwards,
// currentMapRenamed gets the old name and then the new.
void TMap_Editor::renameMap()
{
    const std::optional<QString> before = m_project.currentMap;
    RenameMap(m_context);
    if (before && m_project.currentMap != before && m_windows.currentMapRenamed)
        m_windows.currentMapRenamed(*before, *m_project.currentMap);
}

// With an empty menu name only the two context menus are searched, map list first; otherwise the
// menu bar's direct child menus with that title. The first action with that text wins, so ("",
// "Удалить") gives the map list's item. Null when nothing matches.
QAction *TMap_Editor::menuAction(const QString &menu, const QString &item) const
{
    const QList<QMenu *> menus = menu.isEmpty() ? QList<QMenu *>{m_mapListMenu, m_objectTreeMenu}
                                                : menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QMenu *candidate : menus) {
        if (!menu.isEmpty() && candidate->title() != menu)
            continue;
        for (QAction *action : candidate->actions()) {
            if (action->text() == item)
                return action;
        }
    }
    return nullptr;
}

// The views are refreshed after every operation, whatever it did.
void TMap_Editor::run(const std::function<void()> &operation)
{
    RunGuarded(m_context.dialogs, operation);
    refreshViews();
}

void TMap_Editor::refreshViews()
{
    m_mapListView->refresh();
    m_objectTreeView->refresh();
    // The placeholder lets setWindowModified show or hide the marker without the title being set
    // again.
    setWindowTitle(WindowTitle(m_project) + kModifiedPlaceholder);
    // The lists are compared only here; showUnsavedMark, which also runs after each canvas
    // handling, only asks whether anything is unsaved.
    m_unsaved.compareLists(m_context);
    showUnsavedMark();
}

void TMap_Editor::showUnsavedMark()
{
    // Called on every canvas tick: the window system hears only of a change.
    const bool modified = m_unsaved.any(m_context);
    if (modified != isWindowModified())
        setWindowModified(modified);
}

// Order: closed lines forgotten, lists and window enabled, views refreshed, start window closed,
// then map recovery offered under run.
void TMap_Editor::projectOpened()
{
    m_objectTreeView->forgetClosedLines();
    m_mapListView->setEnabled(true);
    m_objectTreeView->setEnabled(true);
    setEnabled(true);
    refreshViews();
    if (m_windows.closeStartWindow)
        m_windows.closeStartWindow();
    run([this] { OfferMapRecovery(m_context); });
}

void TMap_Editor::runProjectCommand(const std::function<bool()> &command)
{
    const QString before = m_project.projectFolder;
    bool opened = false;
    RunGuarded(m_context.dialogs, [&] { opened = command(); });
    // A changed project folder counts as opened even when the command failed inside RunGuarded and
    // never set opened.
    if (opened || m_project.projectFolder != before)
        projectOpened();
    else
        refreshViews();
}

void TMap_Editor::showCursorLabels()
{
    const QStringList texts = {m_controller.cursorXLabel(), m_controller.cursorYLabel(), m_controller.gridXLabel(),
                               m_controller.gridYLabel()};
    // texts has four entries, one for each of the four labels built in buildLayout.
    for (int i = 0; i < m_cursorLabels.size(); ++i)
        m_cursorLabels[i]->setText(texts[i]);
}

void TMap_Editor::changeEvent(QEvent *event)
{
    // The canvas's timer runs only while this window is the active one.
    if (event->type() == QEvent::ActivationChange)
        m_canvas->setTimerRunning(isActiveWindow());
    QMainWindow::changeEvent(event);
}

void TMap_Editor::closeEvent(QCloseEvent *event)
{
    // leave stays false if the confirmation throws, so the close is then ignored.
    bool leave = false;
    RunGuarded(m_context.dialogs, [&] { leave = ConfirmLeaveProgram(m_context); });
    if (!leave) {
        event->ignore();
        return;
    }
    // Saved under a guard of its own, so a failure there still lets the close go on.
    RunGuarded(m_context.dialogs, [this] { savePlacement(); });
    event->accept();
    // Quits the whole application, not only this window, once the close is accepted.
    QApplication::quit();
}

void TMap_Editor::restorePlacement()
{
    const IniFile start(StartIniPath(m_installFolder));
    const QString saved = start.readString(kPlacementSection, kPlacementKey, {});
    // A missing value, or one restoreGeometry refuses, opens the window maximized.
    if (saved.isEmpty() || !restoreGeometry(QByteArray::fromBase64(saved.toLatin1())))
        setWindowState(Qt::WindowMaximized);
    // A missing panels value decodes to no bytes, which restoreState refuses, leaving the panels
    // as built.
    restoreState(QByteArray::fromBase64(start.readString(kPlacementSection, kPanelsKey, {}).toLatin1()));
}

void TMap_Editor::savePlacement()
{
    // Both values are written as Base64 in Latin-1, the form restorePlacement reads back.
    const IniFile start(StartIniPath(m_installFolder));
    start.writeString(kPlacementSection, kPlacementKey, QString::fromLatin1(saveGeometry().toBase64()));
    start.writeString(kPlacementSection, kPanelsKey, QString::fromLatin1(saveState().toBase64()));
}

} // namespace vornik
