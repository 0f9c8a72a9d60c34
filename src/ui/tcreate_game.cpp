/*
 * A tool window that stays on top and holds three export buttons, each running its export under
 * RunGuarded with the context's dialogs. open shows the window centred over the main window, and
 * only while a project is open.
 */
#include "ui/tcreate_game.h"

#include "core/project/editor_context.h"
#include "core/project/open_project.h"
#include "launch/game_bundle.h"
#include "launch/game_export.h"
#include "core/interaction/error_guard.h"
#include "widgets/window_placement.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace vornik {

TCreate_Game::TCreate_Game(EditorContext &context, QWidget *mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_context(context)
    , m_mainWindow(mainWindow)
{
    setWindowTitle(QStringLiteral("Завершающий этап"));
    auto *layout = new QVBoxLayout(this);
    m_exe = new QPushButton(QStringLiteral("Создать EXE игры"), this);
    m_gmk = new QPushButton(QStringLiteral("Создать *.gmk (Game Maker 8)"), this);
    m_bundle = new QPushButton(QStringLiteral("Экспорт игры…"), this);
    for (QPushButton *button : {m_exe, m_gmk, m_bundle}) {
        button->setMinimumSize(280, 40);
        layout->addWidget(button);
    }
    connect(m_exe, &QPushButton::clicked, this, [this] { RunGuarded(m_context.dialogs, [this] { ExportGameExe(m_context); }); });
    connect(m_gmk, &QPushButton::clicked, this,
            [this] { RunGuarded(m_context.dialogs, [this] { ExportGameMakerProject(m_context); }); });
    connect(m_bundle, &QPushButton::clicked, this,
            [this] { RunGuarded(m_context.dialogs, [this] { ExportGameBundle(m_context); }); });
    // Sizes the window to fit the three buttons of at least 280 by 40 pixels each.
    adjustSize();
}

void TCreate_Game::open()
{
    if (!m_context.project.isOpen())
        return;
    // Hidden first, so that a window already on screen is centred again and shown and raised as if
    // new.
    if (isVisible())
        hide();
    CentreOver(this, m_mainWindow);
    show();
    raise();
}

} // namespace vornik
