/*
 * Shows the project options window: seven line edits for the author's data and a notes field.
 * Their contents are read from and written to the open project's folder. open() does nothing
 * without an open project. Otherwise it hides the window if it is visible and shows it again, so
 * showEvent disables the main window and reloads both files each time. closeEvent enables the main
 * window again. "Сохранить" writes the fields and notes through RunGuarded.
 */
#include "ui/toptions.h"

#include "core/project/editor_context.h"
#include "core/project/open_project.h"
#include "core/project/project_settings.h"
#include "core/interaction/error_guard.h"
#include "widgets/notes_field.h"
#include "widgets/window_placement.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vornik {

namespace {

// Initial text of the notes field; load replaces it only when the project's notes are read.
const QString kDefaultNotes = QStringLiteral(
    "Вся информация в окне \"Опции проекта\"\n"
    "нужна для ВАС самих. Это информация\n"
    "НИКОГДА не будет доступна игроку.\n"
    "\n"
    "Это можно стереть и написать свою...");

} // namespace

TOptions::TOptions(EditorContext &context, QWidget *mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_context(context)
    , m_mainWindow(mainWindow)
{
    setWindowTitle(QStringLiteral("Опции проекта"));
    auto *layout = new QVBoxLayout(this);
    auto *global = new QGroupBox(QStringLiteral("Глобальные:"), this);
    auto *form = new QFormLayout(global);
    // Field i is paired with caption AuthorFields()[i], and load and save use that same index into
    // AuthorData.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = new QLineEdit(global);
        m_fields[i]->setMinimumWidth(220);
        form->addRow(AuthorFields()[i].caption, m_fields[i]);
    }
    layout->addWidget(global);
    auto *extra = new QGroupBox(QStringLiteral("Дополнительная информация"), this);
    auto *extraLayout = new QVBoxLayout(extra);
    m_notes = new NotesField(kDefaultNotes, extra);
    extraLayout->addWidget(m_notes);
    layout->addWidget(extra, 1);
    auto *saveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    layout->addWidget(saveButton);
    connect(saveButton, &QPushButton::clicked, this, [this] { RunGuarded(m_context.dialogs, [this] { save(); }); });
    adjustSize();
}

void TOptions::open()
{
    // Without an open project there is no folder to load from, so the call is ignored.
    if (!m_context.project.isOpen())
        return;
    // show() on a visible widget sends no show event, so hiding first makes showEvent reload from
    // the files and drop unsaved edits.
    if (isVisible())
        hide();
    CentreOnScreen(this);
    show();
    raise();
}

void TOptions::showEvent(QShowEvent *event)
{
    // The main window stays disabled until closeEvent enables it again.
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);
    RunGuarded(m_context.dialogs, [this] { load(); });
    QWidget::showEvent(event);
}

void TOptions::load()
{
    const AuthorData values = ReadAuthorData(m_context.project.projectFolder);
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(values[i]);
    // When no notes come back, the field keeps whatever text it already had.
    if (const std::optional<QString> notes = ReadProjectNotes(m_context.project.projectFolder))
        m_notes->setPlainText(*notes);
}

void TOptions::save()
{
    AuthorData values;
    // Collects the fields in index order, the same order load uses to fill them.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        values[i] = m_fields[i]->text();
    WriteAuthorData(m_context.project.projectFolder, values);
    WriteProjectNotes(m_context.project.projectFolder, m_notes->text());
}

void TOptions::closeEvent(QCloseEvent *event)
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    QWidget::closeEvent(event);
}

} // namespace vornik
