#pragma once

class QWidget;

namespace vornik {

// Puts the window in the middle of the owner window, or of the screen when there is none; either
// way the window ends inside the screen's free area.
void CentreOver(QWidget *window, const QWidget *owner);
void CentreOnScreen(QWidget *window);

// The editors' windows: tool windows of the main window that stay on top of the others.
void MakeToolWindow(QWidget *window);

} // namespace vornik
