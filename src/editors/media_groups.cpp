/*
 * Builds the picture, button and sound groups the object editors share, each as a group box under
 * the given parent, with its buttons wired through OnClick. Picture groups return their view and a
 * layout, so the caller can keep the view and add controls. The handlers capture the context by
 * reference and the view by pointer, so both must outlive the buttons. A sound group sends its
 * four buttons to a SoundSlot that the caller keeps alive.
 */
#include "editors/media_groups.h"

#include "core/interaction/dialogs.h"
#include "core/interaction/error_guard.h"
#include "core/media/sound_slot.h"
#include "core/objects/picture_file.h"
#include "core/project/editor_context.h"
#include "editors/editor_layout.h"
#include "editors/texture_formats.h"
#include "widgets/picture_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vornik {

namespace {

constexpr QSize kIconArea(32, 32);

// Connects the button to the handler, run behind the error guard.
void OnClick(QPushButton *button, EditorContext &context, std::function<void()> handler)
{
    // The button is the connection's context object, so the connection ends with the button; the
    // handler is moved into the lambda and held there for every click.
    QObject::connect(button, &QPushButton::clicked, button,
                     [&context, handler = std::move(handler)] { RunGuarded(context.dialogs, handler); });
}

} // namespace

void LoadChosenPicture(EditorContext &context, PictureView &view, const QString &filter)
{
    const QString path = context.dialogs.choosePictureToOpen(filter);
    // If ReadPicture throws, setPicture is never reached and the view keeps its picture.
    if (!path.isEmpty())
        view.setPicture(ReadPicture(path));
}

PictureGroup MakeIconGroup(const QString &caption, EditorContext &context,
                           const std::function<void(PictureView &)> &editIcon, QWidget *parent)
{
    PictureGroup made;
    made.group = new QGroupBox(caption, parent);
    auto *layout = new QHBoxLayout(made.group);
    made.view = new PictureView(PictureView::Fit::Stretch, kIconArea, made.group);
    layout->addWidget(made.view, 0, Qt::AlignTop);
    auto *buttons = new QVBoxLayout;
    auto *load = new QPushButton(kLoadButton, made.group);
    auto *change = new QPushButton(kChangeButton, made.group);
    // One width for both, kept when a wide window gives the group more room; the row keeps left.
    const int width = std::max(load->sizeHint().width(), change->sizeHint().width());
    for (QPushButton *button : {load, change}) {
        button->setFixedWidth(width);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->setAlignment(Qt::AlignLeft);
    made.extra = layout;
    PictureView *view = made.view;
    // The view pointer is copied into the lambdas because made is a local returned by value.
    OnClick(load, context, [&context, view] { LoadChosenPicture(context, *view, kBitmapFilter); });
    OnClick(change, context, [editIcon, view] {
        // A null editIcon leaves the button doing nothing instead of calling an empty function.
        if (editIcon)
            editIcon(*view);
    });
    return made;
}

PictureGroup MakeTextureGroup(const QString &caption, QSize area, EditorContext &context, QWidget *parent,
                              std::function<void(const QString &path)> readPicked)
{
    PictureGroup made;
    made.group = new QGroupBox(caption, parent);
    auto *layout = new QVBoxLayout(made.group);
    made.view = new PictureView(PictureView::Fit::ShrinkOnChessboard, area, made.group);
    layout->addWidget(made.view, 0, Qt::AlignHCenter);
    auto *buttons = new QHBoxLayout;
    auto *load = new QPushButton(kLoadButton, made.group);
    auto *exportButton = new QPushButton(kSaveButton, made.group);
    buttons->addWidget(load);
    buttons->addWidget(exportButton);
    layout->addLayout(buttons);
    layout->addStretch();
    // Here extra is the button row, so a caller's buttons sit beside "Загрузить" and "Сохранить".
    made.extra = buttons;
    PictureView *view = made.view;
    // With readPicked set, the kind reads the file itself (the enemy slot tells a GIF from a still
    // this way) and updates the view on its own.
    if (readPicked)
        OnClick(load, context, [&context, readPicked = std::move(readPicked)] {
            const QString path = context.dialogs.choosePictureToOpen(TextureOpenFilter());
            if (!path.isEmpty())
                readPicked(path);
        });
    else
        OnClick(load, context, [&context, view] { LoadChosenPicture(context, *view, TextureOpenFilter()); });
    OnClick(exportButton, context, [&context, view] {
        const QString path = context.dialogs.choosePictureSaveName(TextureSaveFilter(), view->picture());
        if (!path.isEmpty())
            WritePicture(view->picture(), path);
    });
    return made;
}

QGroupBox *MakeButtonGroup(const QString &caption, EditorContext &context, const std::vector<GroupButton> &buttons,
                           QWidget *parent)
{
    auto *group = new QGroupBox(caption, parent);
    auto *layout = new QGridLayout(group);
    constexpr int kColumns = 2;
    // Button i goes to row i / 2 and column i % 2, so the fifth button (i = 4) starts row 2 at
    // column 0.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const GroupButton &button = buttons[static_cast<std::size_t>(i)];
        auto *made = new QPushButton(button.caption, group);
        layout->addWidget(made, i / kColumns, i % kColumns);
        OnClick(made, context, button.handler);
    }
    return group;
}

QGroupBox *MakeSoundGroup(const QString &caption, SoundSlot &slot, EditorContext &context, const QString &filter,
                          QWidget *parent, std::function<QString()> soundFolder)
{
    return MakeButtonGroup(caption, context,
                           {{kPlayButton, [&slot] { slot.play(); }},
                            {kStopButton, [&slot] { slot.stop(); }},
                            {kLoadButton,
                             [&slot, &context, filter] {
                                 const QString path = context.dialogs.chooseOpenFile(filter);
                                 if (!path.isEmpty())
                                     slot.load(path);
                             }},
                            {kRemoveButton, [&slot, soundFolder = std::move(soundFolder)] { slot.remove(soundFolder()); }}},
                           parent);
}

} // namespace vornik
