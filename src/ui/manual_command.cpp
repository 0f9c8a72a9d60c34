#include "ui/manual_command.h"

#include "ui/manual_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace vornik {

namespace {

const QKeySequence kManualKey(Qt::Key_F1);

// F1 where the menu's shortcut does not reach: the start window and the other windows shown while
// the main window is disabled.
class ManualKey : public QObject {
public:
    explicit ManualKey(ManualWindow *manual) : QObject(manual), m_manual(manual) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1
            && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            m_manual->open();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ManualWindow *m_manual;
};

} // namespace

void AddManualCommand(QMenu *menu, QWidget *mainWindow, const QString &installFolder)
{
    auto *manual = new ManualWindow(installFolder, mainWindow);
    QAction *action = menu->addAction(QStringLiteral("Руководство"));
    action->setShortcut(kManualKey);
    action->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(action, &QAction::triggered, manual, &ManualWindow::open);
    qApp->installEventFilter(new ManualKey(manual));
}

} // namespace vornik
