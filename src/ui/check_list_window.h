#pragma once

#include "core/checks/launch_checks.h"

#include <QWidget>

class QTreeWidget;

namespace vornik {

// "Проверка": the problems the last check found, one line each with its severity, map, object and
// position. It stays open beside the main window; a double-click on a line asks to show it.
class CheckListWindow : public QWidget, public ProblemView {
    Q_OBJECT

public:
    explicit CheckListWindow(QWidget *mainWindow);

    // Fills the list and shows the window beside the main window (an empty list says so).
    void showProblems(const Problems &problems) override;

    QTreeWidget *list() const { return m_list; }
    const Problems &problems() const { return m_problems; }

signals:
    void problemActivated(const vornik::Problem &problem);

private:
    void placeBesideMainWindow();

    QWidget *m_mainWindow;
    QTreeWidget *m_list;
    Problems m_problems;
};

} // namespace vornik
