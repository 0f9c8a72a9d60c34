/*
 * Shows one project picture in a PictureView with two buttons over it. Both button handlers run
 * under RunGuarded with the context's dialogs, so an error from a dialog or a file operation is
 * handled there and does not leave the slot. read, load and the export all use the path built from
 * the open project's folder and the file name given at construction.
 */
#include "screens/screen_background.h"

#include "core/interaction/dialogs.h"
#include "core/interaction/error_guard.h"
#include "core/objects/picture_file.h"
#include "core/project/editor_context.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/screens/screen_pictures.h"
#include "editors/texture_formats.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vornik {

ScreenBackground::ScreenBackground(EditorContext &context, const QString &file, const QString &exportCaption,
                                   QWidget *parent)
    : PictureView(Fit::FitOnChessboard, parent)
    , m_context(context)
    , m_file(file)
    , m_load(new QPushButton(QStringLiteral("Загрузить фон"), this))
    , m_export(new QPushButton(exportCaption, this))
{
    // The buttons sit in a column held up by a stretch below them, and that column is held left by
    // a second stretch, which puts them in the top left corner over the picture.
    auto *column = new QVBoxLayout;
    column->addWidget(m_load);
    column->addWidget(m_export);
    column->addStretch();
    auto *corner = new QHBoxLayout(this);
    corner->addLayout(column);
    corner->addStretch();
    connect(m_load, &QPushButton::clicked, this, [this] { RunGuarded(m_context.dialogs, [this] { load(); }); });
    connect(m_export, &QPushButton::clicked, this, [this] { RunGuarded(m_context.dialogs, [this] { exportCopy(); }); });
}

QString ScreenBackground::projectFile() const
{
    return MenuPicturePath(m_context.project.projectFolder, m_file);
}

void ScreenBackground::read()
{
    setPicture(ReadScreenPicture(projectFile()));
}

void ScreenBackground::load()
{
    const QString picked = m_context.dialogs.choosePictureToOpen(TextureOpenFilter());
    // An empty choice leaves both the view and the project's file as they are.
    if (!picked.isEmpty())
        setPicture(ReplaceScreenPicture(picked, projectFile()));
}

void ScreenBackground::exportCopy()
{
    const QString name = m_context.dialogs.choosePictureSaveName(TextureSaveFilter(), picture());
    if (!name.isEmpty())
        WritePicture(picture(), name);
}

} // namespace vornik
