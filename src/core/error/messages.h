#pragma once

#include <QString>
#include <QStringList>

// The platform's own error texts, formed here and nowhere else.
namespace vornik::messages {

QString notValidInteger(const QString &text);      // "'%s' is not a valid integer value"
QString unableToWrite(const QString &path);        // "Unable to write to %s"
QString cannotOpenFile(const QString &path, const QString &reason);   // "Cannot open file "%s". %s"
QString cannotCreateFile(const QString &path, const QString &reason); // "Cannot create file "%s". %s"
QString lineTooLong();
QString fileLoadError();
QString invalidOutlineIndex();
QString invalidBitmap();                          // "Bitmap image is not valid"
// "Не могу найти файл:" followed at once by the path.
QString cannotFindFile(const QString &path);
// The same for several files at once, one path a line.
QString cannotFindFiles(const QStringList &paths);
// Line lineNumber of the file of the map could not be read, for the reason given: the map holds
// the objects before it, and the lines not read go back into the file when the map is saved.
QString mapLineUnread(const QString &mapName, qint64 lineNumber, const QString &lineText, const QString &reason);
// The reason an object line whose coordinates are numbers is not read: it names no object.
QString mapLineWithoutTag();
// The map's file exists but could not be read, for the reason given: the map is shown empty, and
// its saves leave the file alone.
QString mapFileUnread(const QString &mapName, const QString &reason);
// A save of that map was refused, so as not to replace the file it could not read.
QString mapNotSavedOverUnread(const QString &mapName, const QString &reason);
// The previous version of the map's file could not be kept as a backup; the map was saved all the same.
QString mapBackupFailed(const QString &mapName, const QString &reason);
// A sound the media player could not open, with the media layer's reason.
QString cannotOpenSound(const QString &path, const QString &reason);
// The files of an object, or of a map, that its window could not read, one failure per line.
QString objectFilesUnread(const QStringList &failures);
QString mapFilesUnread(const QStringList &failures);
QString soundOpenTimedOut(int seconds);           // the media layer did not answer in time
QString soundNotPlayable();                       // the media layer refused it without a reason
QString noMediaDeviceOpen();                      // "No MCI device open"
// A character that Windows-1251 cannot hold, named with its code point.
QString notInCodePage(QChar character);
QString notInCodePage(char32_t codePoint);
// A field the settings file keeps as a whole number holds other text; the save wrote nothing.
QString notWholeNumber(const QString &field, const QString &page, const QString &text);
// A width or height of a made mask outside 1 .. largest.
QString maskSizeOutOfRange(int size, int largest);
// A map canvas size of width by height where one of them is below 1; the save wrote nothing.
QString canvasSizeBelowOne(int width, int height);
// The map properties window shows another map than the current one; the step changed nothing.
QString shownMapNotCurrent(const QString &shownMap);

} // namespace vornik::messages
