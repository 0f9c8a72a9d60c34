#pragma once

#include <QImage>
#include <QString>

// The pictures of the game's menu and of its win and lose screens, which the engine reads from the
// project's menu folder. A replacement is written at once; a picked file that cannot be read
// fails with "Cannot open file ..." before anything is written.
namespace vornik {

// A full-screen picture (the menu background, the win or lose screen), kept as PNG whatever its
// name says.
QImage ReadScreenPicture(const QString &path);
// Reads the picked picture in the format its name or bytes tell and writes it to target as PNG.
// Returns the picture written.
QImage ReplaceScreenPicture(const QString &picked, const QString &target);

// A menu button picture: the picked file is written to target as it is, so the picture keeps its
// own format (a JPEG stays the same JPEG) under the target's name. Returns the picture.
QImage ReplaceButtonPicture(const QString &picked, const QString &target);

} // namespace vornik
