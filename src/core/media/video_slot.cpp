#include "core/media/video_slot.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/project/file_copies.h"
#include "core/project/names.h"
#include "core/project/paths.h"

#include <QFile>

namespace vornik {

namespace {

QString ObjectVideo(const QString &objectFolder)
{
    return JoinPath(objectFolder, names::kObjectVideo);
}

} // namespace

VideoSlot::VideoSlot(QString installFolder, std::unique_ptr<MediaPlayer> player)
    : m_installFolder(std::move(installFolder)), m_player(std::move(player))
{
}

void VideoSlot::open(const QString &objectFolder)
{
    const QString clip = ObjectVideo(objectFolder);
    if (QFile::exists(clip))
        openCurrent(clip);
}

void VideoSlot::play()
{
    if (m_current.isEmpty())
        return;
    if (!m_player->isOpen())
        throw VornikError(messages::noMediaDeviceOpen());
    m_player->play();
}

void VideoSlot::stop()
{
    if (m_current.isEmpty())
        return;
    if (!m_player->isOpen())
        throw VornikError(messages::noMediaDeviceOpen());
    m_player->stop();
}

void VideoSlot::rewind()
{
    if (m_player->isOpen())
        m_player->stop();
}

void VideoSlot::load(const QString &pickedPath)
{
    const QString staged = stagedFile();
    // The player may hold the clip staged by an earlier pick.
    m_player->close();
    CopyFileReplacing(pickedPath, staged);
    m_pending = staged;
    openCurrent(staged);
}

void VideoSlot::remove(const QString &objectFolder)
{
    m_player->close();
    QFile::remove(ObjectVideo(objectFolder));
    m_current.clear();
    m_pending.clear();
}

void VideoSlot::commit(const QString &objectFolder)
{
    if (m_pending.isEmpty() || !QFile::exists(m_pending))
        return;
    const QString clip = ObjectVideo(objectFolder);
    m_player->close();
    QFile::remove(clip);
    CopyFileReplacing(m_pending, clip);
    openCurrent(clip);
    QFile::remove(m_pending);
    m_pending.clear();
}

void VideoSlot::close()
{
    m_player->close();
    QFile::remove(stagedFile());
    m_current.clear();
    m_pending.clear();
}

QString VideoSlot::stagedFile() const
{
    return StagingPath(m_installFolder, names::kObjectVideo);
}

void VideoSlot::openCurrent(const QString &path)
{
    m_current = path;
    m_player->open(path);
}

} // namespace vornik
