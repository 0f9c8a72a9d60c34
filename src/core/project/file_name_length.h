#pragma once

#include <QString>
#include <QStringList>

namespace vornik {

// The longest file or folder name the file systems take, in the bytes they store it in.
inline constexpr int kLongestFileNameBytes = 255;

// The bytes of a file name as the file system stores it (UTF-8 here, so a Cyrillic letter is two).
int FileNameBytes(const QString &fileName);

// The first of the names that is longer than the file system takes; empty when all fit.
QString FirstTooLongFileName(const QStringList &fileNames);

// The reason a name is refused because one of the files it would name is too long.
QString TooLongFileNameReason(const QString &fileName);

} // namespace vornik
