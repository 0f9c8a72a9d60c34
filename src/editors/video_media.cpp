#include "editors/video_media.h"

#include "core/interaction/dialogs.h"
#include "core/interaction/error_guard.h"
#include "core/project/editor_context.h"
#include "editors/editor_layout.h"
#include "editors/editor_services.h"
#include "editors/tvideo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace vornik {

namespace {

const QString kVideoFilter = QStringLiteral("Поддерживаемые форматы|*.avi");

std::unique_ptr<MediaPlayer> PlayerInto(EditorServices &services)
{
    std::unique_ptr<MediaPlayer> player = services.makePlayer();
    player->setVideoOutput(services.videoWindow->videoSink());
    return player;
}

} // namespace

VideoMedia::VideoMedia(EditorServices &services)
    : m_services(services), m_window(*services.videoWindow), m_slot(services.context.installFolder, PlayerInto(services))
{
}

QList<QWidget *> VideoMedia::makeGroups(QWidget *parent)
{
    auto *group = new QGroupBox(QStringLiteral("Видео файл:"), parent);
    auto *layout = new QGridLayout(group);
    auto *load = new QPushButton(kLoadButton, group);
    auto *remove = new QPushButton(kRemoveButton, group);
    auto *play = new QPushButton(kPlayButton, group);
    auto *stop = new QPushButton(kStopButton, group);
    layout->addWidget(load, 0, 0);
    layout->addWidget(remove, 0, 1);
    layout->addWidget(play, 1, 0);
    layout->addWidget(stop, 1, 1);
    QObject::connect(load, &QPushButton::clicked, group, [this] { guarded([this] { this->load(); }); });
    QObject::connect(remove, &QPushButton::clicked, group, [this] { guarded([this] { m_slot.remove(m_objectFolder); }); });
    QObject::connect(play, &QPushButton::clicked, group, [this] { guarded([this] { this->play(); }); });
    QObject::connect(stop, &QPushButton::clicked, group, [this] { guarded([this] { this->stop(); }); });
    // The window closes itself on a click; the clip stops with it.
    QObject::connect(&m_window, &TVideo::clicked, group, [this] { guarded([this] { this->stop(); }); });
    return {group};
}

void VideoMedia::read(const QString &objectFolder, const IniFile &)
{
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
    if (m_slot.currentFile().isEmpty())
        return;
    m_window.showOverMainWindow();
    m_slot.play();
}

void VideoMedia::stop()
{
    if (m_slot.currentFile().isEmpty())
        return;
    m_slot.stop();
    m_window.close();
}

} // namespace vornik
