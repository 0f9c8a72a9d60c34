/*
 * Writes the given bytes to a named file in a test's temporary folder.
 */
#include "support/scratch_file.h"

#include <QFile>

namespace vornik::test {

QString ScratchFile(const QTemporaryDir &scratch, const QString &name, const QByteArray &bytes)
{
    const QString path = scratch.filePath(name);
    QFile file(path);
    // If the file cannot be opened, nothing is written, but the path is still returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace vornik::test
