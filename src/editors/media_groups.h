#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QBoxLayout;
class QGroupBox;
class QWidget;

namespace vornik {

struct EditorContext;
class PictureView;
class SoundSlot;

// The groups of controls the object editors share. Every button runs behind the error guard of
// the context's dialogs, so a failing step is shown and the window goes on.

// Icons and masks are picked among bitmaps only.
inline const QString kBitmapFilter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");

// The area of a texture view, and the format of the texture files whatever their pictures hold.
inline constexpr QSize kTextureArea(128, 128);
inline constexpr const char *kTextureFormat = "PNG";

// Reads the picture the user picks into the view; a cancelled choice leaves the view as it is.
void LoadChosenPicture(EditorContext &context, PictureView &view, const QString &filter);

// A group and the view it shows; extra holds the group's row, for the controls a caller adds.
struct PictureGroup {
    QGroupBox *group = nullptr;
    PictureView *view = nullptr;
    QBoxLayout *extra = nullptr;
};

// A 32 by 32 icon with "Загрузить" (a bitmap) and "Изменить" (the icon editor on the view).
PictureGroup MakeIconGroup(const QString &caption, EditorContext &context,
                           const std::function<void(PictureView &)> &editIcon, QWidget *parent);

// A picture over a chessboard, shrunk to the area, with "Загрузить" (any readable picture) and
// "Сохранить" (a copy in the format the chosen name's extension names; the object is untouched).
// The picked file is read into the view, or handed to readPicked when the kind reads it itself.
PictureGroup MakeTextureGroup(const QString &caption, QSize area, EditorContext &context, QWidget *parent,
                              std::function<void(const QString &path)> readPicked = {});

// A button of a group and what it does; the handler runs behind the error guard.
struct GroupButton {
    QString caption;
    std::function<void()> handler;
};

// A group of buttons laid out two to a row, in the order given.
QGroupBox *MakeButtonGroup(const QString &caption, EditorContext &context, const std::vector<GroupButton> &buttons,
                           QWidget *parent);

// A sound slot's "Проиграть", "Стоп", "Загрузить" (a sound picked with the filter) and "Удалить"
// (the slot's sounds, at once). "Удалить" asks soundFolder where the slot's sounds are as it runs
// (it may refuse by throwing).
QGroupBox *MakeSoundGroup(const QString &caption, SoundSlot &slot, EditorContext &context, const QString &filter,
                          QWidget *parent, std::function<QString()> soundFolder);

} // namespace vornik
