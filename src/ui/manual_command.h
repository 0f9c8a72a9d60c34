#pragma once

class QMenu;
class QString;
class QWidget;

namespace vornik {

// The item "Руководство" of the menu, also under F1 in every window of the program: it shows the
// user manual, made once here and shown over the main window.
void AddManualCommand(QMenu *menu, QWidget *mainWindow, const QString &installFolder);

} // namespace vornik
