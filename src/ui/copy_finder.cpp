/*
 * Adds the object tree's find-on-map command and a status-bar label that counts the map copies of
 * the object selected in the tree. The label restarts a zero-interval single-shot timer on every
 * map list change, map reset, tree selection change or line click, so a burst of these signals in
 * one event-loop pass gives one recount. The menu command runs FindOnMap under RunGuarded. It then
 * scrolls the canvas to the first position returned or, when there is none but an object is
 * selected, shows a timed status message, and finally refreshes the views.
 */
#include "ui/copy_finder.h"

#include "core/catalogue/current_object.h"
#include "core/catalogue/kind_tag.h"
#include "core/interaction/error_guard.h"
#include "core/map/map_copies.h"
#include "core/map/map_document.h"
#include "core/project/open_project.h"
#include "ui/canvas_widget.h"
#include "ui/tmap_editor.h"
#include "ui/tree_list_view.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

namespace vornik {

namespace {

const QString kFindOnMap = QStringLiteral("Найти на карте");
const QString kCopyCount = QStringLiteral("Копий «%1» на карте: %2");
const QString kNoCopies = QStringLiteral("На карте нет копий «%1»");
// The no-copies message clears itself from the status bar after five seconds.
constexpr int kStatusMilliseconds = 5000;

// The count of the tree's selected object on the map, worked out once after a burst of changes
// (a brush stroke changes the map at every tick).
class CopyCountLabel : public QLabel {
public:
    // The label is a child of the window's status bar, so Qt deletes it along with the window that
    // m_window refers to.
    explicit CopyCountLabel(TMap_Editor &window)
        : QLabel(window.statusBar())
        , m_window(window)
    {
        m_recount.setSingleShot(true);
        // Interval 0 fires on the next event-loop pass, after the signals that started it;
        // starting an active timer only restarts it, so many signals still give one recount.
        m_recount.setInterval(0);
        connect(&m_recount, &QTimer::timeout, this, [this] { recount(); });
        const auto later = [this] { m_recount.start(); };
        MapDocument &map = window.context().map;
        connect(&map, &MapDocument::listChanged, this, later);
        connect(&map, &MapDocument::reset, this, later);
        connect(window.objectTreeView(), &QTreeWidget::currentItemChanged, this, later);
        connect(window.objectTreeView(), &TreeListView::lineClicked, this, later);
        // Schedules a first count for the state at installation, before any signal has arrived.
        later();
    }

private:
    void recount()
    {
        const EditorContext &context = m_window.context();
        const std::optional<QString> tag = SelectedObjectTag(context.objectTree);
        // With no open project or no object line selected, the label is emptied rather than left
        // showing a stale count.
        if (!context.project.isOpen() || !tag) {
            clear();
            return;
        }
        // For a selected object with three copies, the template gets the object's name as %1 and 3
        // as %2.
        setText(kCopyCount.arg(NameOfTag(*tag)).arg(CopiesOnMap(context.map, *tag).size()));
    }

    TMap_Editor &m_window;
    QTimer m_recount;
};

void findOnMap(TMap_Editor &window)
{
    EditorContext &context = window.context();
    RunGuarded(context.dialogs, [&] {
        if (const std::optional<QPoint> first = FindOnMap(context))
            window.canvas()->bringIntoView(*first);
        else if (const std::optional<QString> tag = SelectedObjectTag(context.objectTree))
            window.statusBar()->showMessage(kNoCopies.arg(NameOfTag(*tag)), kStatusMilliseconds);
    });
    // Runs after the guarded block, whichever branch ran.
    window.refreshViews();
}

} // namespace

void InstallCopyFinder(TMap_Editor &window)
{
    window.statusBar()->addPermanentWidget(new CopyCountLabel(window));

    QMenu *menu = window.objectTreeMenu();
    menu->addSeparator();
    QAction *find = menu->addAction(kFindOnMap);
    QObject::connect(find, &QAction::triggered, &window, [&window] { findOnMap(window); });
    // Only an object line has copies to find.
    QObject::connect(menu, &QMenu::aboutToShow, find, [&window, find] {
        // Checked each time the menu opens, so the enabled state matches the current selection
        // without being tracked between openings.
        find->setEnabled(window.context().project.isOpen() && SelectedObjectTag(window.context().objectTree));
    });
}

} // namespace vornik
