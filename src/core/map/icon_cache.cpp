/*
 * Keeps one decoded, transparency-processed image per icon path, handed out as a shared_ptr. icon
 * serves the cached image while the file's modification time and size still match; reload always
 * reads the file again. Both go through load, which replaces the path's entry. A path that is no
 * longer a file drops its entry.
 */
#include "core/map/icon_cache.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/map/transparent_icon.h"
#include "core/objects/picture_file.h"
#include "core/objects/picture_limits.h"

#include <QFile>
#include <QFileInfo>

namespace vornik {

std::shared_ptr<const QImage> IconCache::icon(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile()) {
        m_icons.remove(path);
        return nullptr;
    }
    const QDateTime modified = file.lastModified();
    const auto found = m_icons.constFind(path);
    // Time and size together are the change test, so a rewrite that keeps both is not noticed.
    if (found != m_icons.constEnd() && found->modified == modified && found->size == file.size())
        return found->picture;
    return load(path, modified, file.size());
}

std::shared_ptr<const QImage> IconCache::reload(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile()) {
        m_icons.remove(path);
        QFile missing(path);
        // Opened only so errorString gives the platform's reason for the message.
        missing.open(QIODevice::ReadOnly);
        throw VornikError(messages::cannotOpenFile(path, missing.errorString()));
    }
    return load(path, file.lastModified(), file.size());
}

void IconCache::clear()
{
    m_icons.clear();
}

std::shared_ptr<const QImage> IconCache::load(const QString &path, const QDateTime &modified, qint64 size)
{
    // Removed first, so a load that throws leaves no stale entry for the path.
    m_icons.remove(path);
    QImage loaded;
    try {
        loaded = ReadPicture(path);
    } catch (const PictureTooLarge &) {
        // Caught ahead of VornikError so it keeps its own type and is not turned into the
        // invalid-bitmap error.
        throw;
    } catch (const VornikError &) {
        throw VornikError(messages::invalidBitmap());
    }
    auto picture = std::make_shared<const QImage>(TransparentIcon(loaded));
    m_icons.insert(path, Cached{picture, modified, size});
    return picture;
}

} // namespace vornik
