/*
 * Holds one enemy texture, a still picture or a GIF, and keeps its view, its file flag and a timed
 * preview in step. makeGroup must run first, since it creates the view every other method draws
 * into. Opening calls readFlag and then readFile, which loads the file the flag names; a picked
 * file goes through readPicked, which sets the flag to match what was picked. Saving writes the
 * flagged file, then the flag.
 */
#include "editors/enemy_texture_slot.h"

#include "core/ini/ini_file.h"
#include "core/objects/picture_file.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "editors/media_groups.h"
#include "widgets/picture_view.h"

#include <QGroupBox>

namespace vornik {

namespace {

// The preview's pace; the delays stored in the GIF are not followed.
constexpr int kFrameIntervalMs = 100;

} // namespace

EnemyTextureSlot::EnemyTextureSlot(QString caption, EnemyTextureFiles files, EditorContext &context)
    : m_caption(std::move(caption)), m_files(std::move(files)), m_context(context)
{
    m_timer.setInterval(kFrameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &EnemyTextureSlot::tick);
}

QWidget *EnemyTextureSlot::makeGroup(QWidget *parent)
{
    const PictureGroup made = MakeTextureGroup(m_caption, kTextureArea, m_context, parent,
                                               [this](const QString &path) { readPicked(path); });
    m_view = made.view;
    return made.group;
}

void EnemyTextureSlot::readFlag(const IniFile &settings)
{
    // The flag decides which of the two file names readFile opens and writeFile writes.
    m_isGif = ReadEnemyTextureIsGif(settings, m_files);
}

void EnemyTextureSlot::readFile(const QString &objectFolder)
{
    if (m_isGif)
        showAnimation(ReadGifAnimation(JoinPath(objectFolder, m_files.animatedFile)));
    else
        showStill(ReadPicture(JoinPath(objectFolder, m_files.stillFile), kTextureFormat));
}

void EnemyTextureSlot::clear()
{
    m_timer.stop();
    // Dropping the animation empties its bytes, so writeFile skips the GIF file for a slot that
    // was cleared.
    m_animation = {};
    m_view->clear();
}

void EnemyTextureSlot::writeFile(const QString &objectFolder) const
{
    if (m_isGif) {
        // The stored bytes are written as they are; the frames are not encoded again.
        if (!m_animation.bytes.isEmpty())
            WriteFileBytes(JoinPath(objectFolder, m_files.animatedFile), m_animation.bytes);
    } else if (!m_view->isEmpty()) {
        WritePicture(m_view->picture(), JoinPath(objectFolder, m_files.stillFile), kTextureFormat);
    }
}

void EnemyTextureSlot::writeFlag(const IniFile &settings) const
{
    WriteEnemyTextureIsGif(settings, m_files, m_isGif);
}

void EnemyTextureSlot::readPicked(const QString &path)
{
    // The file is read before anything changes, so a file that cannot be read leaves the slot as
    // it was.
    if (IsGifName(path))
        showAnimation(ReadGifAnimation(path));
    else
        showStill(ReadPicture(path));
}

void EnemyTextureSlot::showAnimation(GifAnimation animation)
{
    m_animation = std::move(animation);
    m_isGif = true;
    // Restarting at frame 0 keeps tick from indexing past the end of a shorter new animation.
    m_frameCounter = 0;
    m_view->setPicture(m_animation.frames.first());
    m_timer.start();
}

void EnemyTextureSlot::showStill(const QImage &picture)
{
    m_timer.stop();
    m_animation = {};
    m_isGif = false;
    m_view->setPicture(picture);
}

void EnemyTextureSlot::tick()
{
    // Each frame the reader gives is the whole picture as it shows at that step.
    m_view->setPicture(m_animation.frames.at(m_frameCounter));
    // With 3 frames the counter runs 0, 1, 2, 0, so the preview loops.
    m_frameCounter = (m_frameCounter + 1) % int(m_animation.frames.size());
}

} // namespace vornik
