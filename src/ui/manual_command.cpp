#include "ui/manual_command.h"

#include "ui/manual_window.h"

#include <QAction>
#include <QMenu>

namespace vornik {

void AddManualCommand(QMenu *menu, QWidget *mainWindow, const QString &installFolder)
{
    auto *manual = new ManualWindow(installFolder, mainWindow);
    QAction *action = menu->addAction(QStringLiteral("Руководство"));
    action->setShortcut(QKeySequence(Qt::Key_F1));
    action->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(action, &QAction::triggered, manual, &ManualWindow::open);
}

} // namespace vornik
