#pragma once

#include "core/objects/enemy_texture_files.h"
#include "core/objects/gif_animation.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace vornik {

struct EditorContext;
class IniFile;
class PictureView;

// One texture slot of the enemy: its group, what it holds, and the preview that steps through the
// GIF's frames, one every 100 ms, until a still picture takes its place.
class EnemyTextureSlot : public QObject {
    Q_OBJECT

public:
    EnemyTextureSlot(QString caption, EnemyTextureFiles files, EditorContext &context);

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

    QString m_caption;
    EnemyTextureFiles m_files;
    EditorContext &m_context;
    PictureView *m_view = nullptr;
    bool m_isGif = true;
    GifAnimation m_animation;
    int m_frameCounter = 0;
    QTimer m_timer{this};   // the slot's child, so the preview can be found and stepped from outside
};

} // namespace vornik
