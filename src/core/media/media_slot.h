#pragma once

#include "core/media/media_player.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vornik {

// A media file of an editor (a sound, a video clip): its hidden player and two paths. The current
// file is the one the player has (or failed to) open and "Проиграть" plays; the pending file is a
// picked file staged in the staging folder and not yet saved into the slot's folder. A kind of
// slot says only where its files are.
//
// States: empty (no current, no pending), own file (current in the slot's folder, no pending),
// staged (current equals pending, in the staging folder). The slot's folder (an object folder, or
// the tracks folder for a map's track) is passed to each step, since it is built from the
// open-project state at the moment the step runs.
//
// Each window stages in a folder of its own inside the staging folder, so that two windows open
// at once never stage, save or delete each other's picked files, whatever the names they stage
// under (two editors' "Звук", a map named "Ходьба" beside the player's walking sound).
class MediaSlot {
public:
    virtual ~MediaSlot();
    MediaSlot(const MediaSlot &) = delete;
    MediaSlot &operator=(const MediaSlot &) = delete;

    const QString &currentFile() const { return m_current; }
    const QString &pendingFile() const { return m_pending; }

    // The editor's open step: the slot's file in the folder, when one is found, becomes the
    // current file and is opened ready to play; otherwise the slot stays empty. Expects a closed
    // slot.
    void open(const QString &folder);

    // "Проиграть" and "Стоп" (stop seeks to the start). Nothing without a current file; a current
    // file the player could not open reports that no media device is open.
    void play();
    void stop();
    // The save's stop step: stops and rewinds whatever the player holds, never reports.
    void rewind();

    // "Загрузить" after the user picked a file: stages a copy of it, makes the copy pending and
    // current, and opens it. A copy that fails leaves no staged file; the open then reports the
    // file it cannot open, and the slot stays staged.
    void load(const QString &pickedPath);

    // "Удалить": deletes the slot's files in the folder at once and empties the slot.
    void remove(const QString &folder);

    // The save's commit step: an existing pending file replaces the slot's files in the folder,
    // the copy is opened and the staged file deleted. When the copy cannot be opened the error is
    // raised after the copy is made, and the pending file stays beside the new current one. A copy
    // that cannot be made is reported and changes nothing: the old files and the pending one stay.
    void commit(const QString &folder);

    // The editor's close: releases the player, deletes every staged file of this slot and empties
    // the slot. Never reports.
    void close();

protected:
    // The window's own staging folder: made when a file is first staged, removed once the last
    // slot staging there has closed.
    MediaSlot(QString stagingFolder, std::unique_ptr<MediaPlayer> player);

    const QString &stagingFolder() const { return m_stagingFolder; }

private:
    // The slot's file in the folder; empty when there is none.
    virtual QString findIn(const QString &folder) const = 0;
    // Where the pending file is saved in the folder.
    virtual QString savedPath(const QString &folder, const QString &pending) const = 0;
    // Deletes the slot's files in the folder but the one kept (none when empty), ignoring failures.
    virtual void deleteIn(const QString &folder, const QString &kept) const = 0;
    // Where a picked file is staged.
    virtual QString stagedPath(const QString &pickedPath) const = 0;
    // Deletes what this slot may have staged, also in an earlier run, ignoring failures.
    virtual void deleteStaged() const = 0;

    // Whether there is a current file to play or stop; one the player could not open is reported.
    bool hasPlayableFile() const;
    // Opens the current file again after a step that failed had released it; an open that fails
    // now is left to "Проиграть" to report.
    void reopenQuietly();
    // Makes the path current and opens it; the player has released its previous file before.
    void openCurrent(const QString &path);

    QString m_stagingFolder;
    std::unique_ptr<MediaPlayer> m_player;
    QString m_current;
    QString m_pending;
    // Every file staged since the last close, also those the kind's own deleting does not know
    // (an upper-case or unlisted sound extension), so that closing leaves none behind.
    QStringList m_staged;
};

} // namespace vornik
