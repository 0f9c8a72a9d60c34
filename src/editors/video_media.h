#pragma once

#include "core/media/video_slot.h"
#include "editors/kind_media.h"

namespace vornik {

struct EditorServices;
class TVideo;

// The video editor's clip: the group "Видео файл:" over the object's "Видео.avi", played in the
// playback window.
class VideoMedia final : public KindMedia {
public:
    VideoMedia(EditorServices &services, const QString &stagingFolder);

    QList<QWidget *> makeGroups(QWidget *parent) override;
    void read(const QString &objectFolder, const IniFile &settings) override;
    // The close before every opening has emptied the slot already, and a clip that could not be
    // opened stays current, as a sound does: nothing of another object is left to clear.
    void clear() override {}
    void writeFiles(const QString &objectFolder) override;
    // The clip's one setting is in the settings block.
    void writeSettings(const IniFile &) override {}
    void rewind() override;
    void close() override;

    const VideoSlot &slot() const { return m_slot; }

private:
    void guarded(const std::function<void()> &handler);
    void load();
    void play();
    void stop();

    EditorServices &m_services;
    TVideo &m_window;
    VideoSlot m_slot;
    // The folder of the object the editor shows, given with each opening; "Удалить" acts there.
    QString m_objectFolder;
};

} // namespace vornik
