/*
 * Drives the full application as a user would. The constructor closes the start window and makes a
 * project through the main menu. add selects a category line and adds an object through that
 * line's context menu.
 */
#include "support/project_session.h"

#include "core/catalogue/kinds.h"
#include "core/treelist/tree_list.h"
#include "support/ui_driver.h"
#include "ui/tmap_editor.h"
#include "ui/tnw.h"
#include "ui/tree_list_view.h"

#include <QMenu>
#include <QtTest>

namespace vornik::test {

ProjectSession::ProjectSession()
{
    windows.startWindow().close();
    // Answers are queued before the menu item is chosen, because the command asks for them while
    // it runs: first the project path, then the map name.
    dialogs.fileAnswers.push_back(install.projectPath("Игра"));
    dialogs.inputAnswers.push_back("Первая");
    QVERIFY(chooseMenuItem(&main(), "Файл", "Новый проект"));
}

TMap_Editor &ProjectSession::main() const
{
    return windows.mainWindow();
}

TreeList &ProjectSession::tree() const
{
    return main().context().objectTree;
}

TreeListView *ProjectSession::treeView() const
{
    return main().objectTreeView();
}

void ProjectSession::add(const QString &kind, const QString &name)
{
    const int line = tree().findText(FindKind(kind)->category);
    QVERIFY(clickRow(treeView(), line));
    QMenu *menu = openContextMenu(treeView(), line);
    QVERIFY(menu != nullptr);
    // The name is queued before "Добавить" is chosen so that the command's name prompt finds it.
    dialogs.inputAnswers.push_back(name);
    QVERIFY(clickMenuItem(menu, "Добавить"));
}

} // namespace vornik::test
