#pragma once

#include "core/media/media_player.h"

#include <QString>

#include <memory>

namespace vornik {

// The video clip of a video object: one file of a fixed name, "Видео.avi", in the object folder,
// staged under the same name in the staging folder whatever the picked file was called. Current
// and pending file mean what they mean for a sound slot: the current file is the one the player
// has (or failed to) open, the pending file a picked clip not yet saved.
class VideoSlot {
public:
    VideoSlot(QString installFolder, std::unique_ptr<MediaPlayer> player);

    const QString &currentFile() const { return m_current; }
    const QString &pendingFile() const { return m_pending; }

    // The editor's open step: an existing clip of the object becomes the current file, opened
    // ready to play; otherwise the slot stays empty.
    void open(const QString &objectFolder);

    // "Проиграть" and "Стоп" (stop seeks to the start): nothing without a current file; a current
    // file the player could not open reports that no media device is open.
    void play();
    void stop();
    // The save's stop step: stops and rewinds whatever the player holds, never reports.
    void rewind();

    // "Загрузить" after the user picked a file: stages a copy, makes it pending and current, and
    // opens it. A copy that fails is ignored; the open then reports the file it cannot open.
    void load(const QString &pickedPath);

    // "Удалить": deletes the object's clip at once and empties the slot.
    void remove(const QString &objectFolder);

    // The save's commit step: an existing pending clip replaces the object's clip, which becomes
    // the current file, and the staged copy is deleted.
    void commit(const QString &objectFolder);

    // The editor's close: releases the player, deletes the staged clip and empties the slot.
    void close();

private:
    QString stagedFile() const;
    void openCurrent(const QString &path);

    QString m_installFolder;
    std::unique_ptr<MediaPlayer> m_player;
    QString m_current;
    QString m_pending;
};

} // namespace vornik
