#pragma once

#include "core/objects/gif_animation.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace vornik {

struct EditorContext;
class IniFile;
class PictureView;

// The files of one of the enemy's two textures: a still picture kept as PNG, or an animated GIF
// kept as read. The flag key of the settings tells the game engine which of the two it uses.
struct EnemyTextureFiles {
    QString caption;
    QString stillFile;
    QString animatedFile;
    QString flagKey;
};

// One texture slot of the enemy: its group, what it holds, and the preview that steps through the
// GIF's frames, one every 100 ms, until a still picture takes its place.
class EnemyTextureSlot : public QObject {
    Q_OBJECT

public:
    EnemyTextureSlot(EnemyTextureFiles files, EditorContext &context);

    QWidget *makeGroup(QWidget *parent);

    // The flag is read first; the file it names then fills the slot.
    void readFlag(const IniFile &settings);
    void readFile(const QString &objectFolder);
    void clear();
    // Only the file the flag names is written; a slot whose file could not be read writes none.
    void writeFile(const QString &objectFolder) const;
    void writeFlag(const IniFile &settings) const;

    bool isGif() const { return m_isGif; }
    bool isAnimating() const { return m_timer.isActive(); }
    // The frame the next tick shows.
    int frameCounter() const { return m_frameCounter; }
    PictureView &view() const { return *m_view; }

private:
    void readPicked(const QString &path);
    void showAnimation(GifAnimation animation);
    void showStill(const QImage &picture);
    void tick();

    EnemyTextureFiles m_files;
    EditorContext &m_context;
    PictureView *m_view = nullptr;
    bool m_isGif = true;
    GifAnimation m_animation;
    int m_frameCounter = 0;
    QTimer m_timer;
};

} // namespace vornik
