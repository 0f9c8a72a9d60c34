#pragma once

#include "editors/object_editor.h"

namespace vornik {

// The editors of the objects that play media in the game when touched, or at once.

// "Видео": a clip, "Видео.avi", previewed in the playback window; no texture and no sound.
class TP_Video : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Video(EditorServices &services, QWidget *parent = nullptr);
};

// "Аудио": a sound and how it is played; no texture.
class TP_Audio : public ObjectEditor {
    Q_OBJECT

public:
    explicit TP_Audio(EditorServices &services, QWidget *parent = nullptr);
};

} // namespace vornik
