#include "core/media/media_slot.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/project/file_copies.h"

#include <QDir>
#include <QFile>

namespace vornik {

MediaSlot::MediaSlot(QString stagingFolder, std::unique_ptr<MediaPlayer> player)
    : m_stagingFolder(std::move(stagingFolder)), m_player(std::move(player))
{
}

MediaSlot::~MediaSlot() = default;

void MediaSlot::open(const QString &folder)
{
    const QString found = findIn(folder);
    if (!found.isEmpty())
        openCurrent(found);
}

void MediaSlot::play()
{
    if (hasPlayableFile())
        m_player->play();
}

void MediaSlot::stop()
{
    if (hasPlayableFile())
        m_player->stop();
}

bool MediaSlot::hasPlayableFile() const
{
    if (m_current.isEmpty())
        return false;
    if (!m_player->isOpen())
        throw VornikError(messages::noMediaDeviceOpen());
    return true;
}

void MediaSlot::rewind()
{
    if (m_player->isOpen())
        m_player->stop();
}

void MediaSlot::load(const QString &pickedPath)
{
    const QString staged = stagedPath(pickedPath);
    // The player may hold the file staged by an earlier pick under the same name.
    m_player->close();
    // Only the window's own folder is made: a missing staging folder fails the copy, as before.
    QDir().mkdir(m_stagingFolder);
    try {
        CopyFileReplacing(pickedPath, staged);
    } catch (const VornikError &) {
        // No copy of an earlier pick may stand in for this one: the open below reports the file.
        QFile::remove(staged);
    }
    if (!m_staged.contains(staged))
        m_staged << staged;
    m_pending = staged;
    openCurrent(staged);
}

void MediaSlot::remove(const QString &folder)
{
    m_player->close();
    deleteIn(folder, QString());
    m_current.clear();
    m_pending.clear();
}

void MediaSlot::commit(const QString &folder)
{
    if (m_pending.isEmpty() || !QFile::exists(m_pending))
        return;
    const QString saved = savedPath(folder, m_pending);
    m_player->close();
    // The copy replaces the slot's file whole before anything else of the slot goes: a copy that
    // fails keeps the old sound and the picked one, and is reported.
    try {
        CopyFileReplacing(m_pending, saved);
    } catch (const VornikError &) {
        reopenQuietly();
        throw;
    }
    deleteIn(folder, saved);
    openCurrent(saved);
    QFile::remove(m_pending);
    m_pending.clear();
}

void MediaSlot::close()
{
    m_player->close();
    deleteStaged();
    for (const QString &staged : std::as_const(m_staged))
        QFile::remove(staged);
    m_staged.clear();
    // Goes only when empty: another slot of the same window may still have a file staged there.
    QDir().rmdir(m_stagingFolder);
    m_current.clear();
    m_pending.clear();
}

void MediaSlot::reopenQuietly()
{
    if (m_current.isEmpty())
        return;
    try {
        m_player->open(m_current);
    } catch (const VornikError &) {
        // Reported again when the user plays it.
    }
}

void MediaSlot::openCurrent(const QString &path)
{
    m_current = path;
    m_player->open(path);
}

} // namespace vornik
