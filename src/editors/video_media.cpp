/*
 * Wires the clip slot's load, remove, play and stop to the "Видео файл:" buttons, using one shared
 * playback window as the picture's output. The player is made by the services and pointed at that
 * window's sink before the slot takes it. read() must come first: it records the object folder
 * that "Удалить" acts in and opens the slot there. play() shows the window before the slot starts.
 * A click on the window stops the clip through the same stop() path as the button.
 */
#include "editors/video_media.h"

#include "core/interaction/dialogs.h"
#include "core/interaction/error_guard.h"
#include "core/project/editor_context.h"
#include "editors/editor_layout.h"
#include "editors/editor_services.h"
#include "editors/media_groups.h"
#include "editors/tvideo.h"

#include <QGroupBox>

namespace vornik {

namespace {

const QString kVideoFilter = QStringLiteral("Поддерживаемые форматы|*.avi");

// Runs while m_slot is being built in the initialiser list, so the player already draws into the
// playback window before the slot owns it; services.videoWindow must not be null here, as it is
// dereferenced.
std::unique_ptr<MediaPlayer> PlayerInto(EditorServices &services)
{
    std::unique_ptr<MediaPlayer> player = services.makePlayer();
    player->setVideoOutput(services.videoWindow->videoSink());
    return player;
}

} // namespace

VideoMedia::VideoMedia(EditorServices &services, const QString &stagingFolder)
    : m_services(services), m_window(*services.videoWindow), m_slot(stagingFolder, PlayerInto(services))
{
}

QList<QWidget *> VideoMedia::makeGroups(QWidget *parent)
{
    QGroupBox *group = MakeButtonGroup(QStringLiteral("Видео файл:"), m_services.context,
                                       {{kLoadButton, [this] { load(); }},
                                        {kRemoveButton, [this] { m_slot.remove(m_objectFolder); }},
                                        {kPlayButton, [this] { play(); }},
                                        {kStopButton, [this] { stop(); }}},
                                       parent);
    // The window closes itself on a click; the clip stops with it.
    QObject::connect(&m_window, &TVideo::clicked, group, [this] { guarded([this] { this->stop(); }); });
    return {group};
}

void VideoMedia::read(const QString &objectFolder, const IniFile &)
{
    // Kept for the remove button's handler, which runs later; until the first read it is empty.
    m_objectFolder = objectFolder;
    m_slot.open(objectFolder);
}

void VideoMedia::writeFiles(const QString &objectFolder)
{
    m_slot.commit(objectFolder);
}

void VideoMedia::rewind()
{
    m_slot.rewind();
}

void VideoMedia::close()
{
    m_slot.close();
}

void VideoMedia::guarded(const std::function<void()> &handler)
{
    RunGuarded(m_services.context.dialogs, handler);
}

void VideoMedia::load()
{
    const QString path = m_services.context.dialogs.chooseOpenFile(kVideoFilter);
    if (!path.isEmpty())
        m_slot.load(path);
}

void VideoMedia::play()
{
    // Without a current clip neither the window nor the player is touched.
    if (m_slot.currentFile().isEmpty())
        return;
    // The window is shown before the slot plays, so the first frames already have a visible place
    // to go.
    m_window.showOverMainWindow();
    m_slot.play();
}

void VideoMedia::stop()
{
    // As with play, nothing happens when no clip is loaded, so the window stays as it is.
    if (m_slot.currentFile().isEmpty())
        return;
    m_slot.stop();
    m_window.close();
}

} // namespace vornik
