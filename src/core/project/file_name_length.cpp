/*
 * Measures file names in the bytes the file system stores them in, and turns a name over the limit
 * into a refusal text the user reads.
 */
#include "core/project/file_name_length.h"

#include <QFile>

namespace vornik {

int FileNameBytes(const QString &fileName)
{
    return static_cast<int>(QFile::encodeName(fileName).size());
}

QString FirstTooLongFileName(const QStringList &fileNames)
{
    for (const QString &name : fileNames) {
        // The test is strictly greater, so a name of exactly the limit fits: 127 Cyrillic letters
        // and one Latin letter take 255 bytes and pass.
        if (FileNameBytes(name) > kLongestFileNameBytes)
            return name;
    }
    return {};
}

QString TooLongFileNameReason(const QString &fileName)
{
    return QStringLiteral("имя слишком длинное: «%1» заняло бы на диске %2 байт, а файловая система "
                          "принимает в имени файла или папки не больше %3. Выберите имя короче.")
        .arg(fileName)
        .arg(FileNameBytes(fileName))
        .arg(kLongestFileNameBytes);
}

} // namespace vornik
