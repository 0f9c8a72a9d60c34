#include "core/project/file_copies.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/text/replacing_write.h"

#include <QDir>
#include <QFile>

namespace vornik {

namespace {

constexpr qint64 kCopyBlock = 1 << 20;

// A template may be installed read-only; the project's copy must stay editable.
bool copyWritable(const QString &source, const QString &target)
{
    if (!QFile::copy(source, target))
        return false;
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    return true;
}

} // namespace

void MakeFolder(const QString &path)
{
    QDir().mkpath(path);
}

CopyOutcome CopyFileIfMissing(const QString &source, const QString &target)
{
    if (QFile::exists(target))
        return CopyOutcome::Kept;
    if (!QFile::exists(source))
        return CopyOutcome::SourceMissing;
    return copyWritable(source, target) ? CopyOutcome::Copied : CopyOutcome::Failed;
}

void CopyFileReplacing(const QString &source, const QString &target)
{
    QFile from(source);
    if (!from.exists())
        return;
    if (!from.open(QIODevice::ReadOnly))
        throw VornikError(messages::cannotOpenFile(source, from.errorString()));
    // Copied beside the target and put in its place whole, so the target is never missing.
    ReplacingWrite to(target);
    while (!from.atEnd()) {
        const QByteArray block = from.read(kCopyBlock);
        if (from.error() != QFileDevice::NoError)
            throw VornikError(messages::cannotOpenFile(source, from.errorString()));
        to.write(block);
    }
    to.commit();
}

} // namespace vornik
