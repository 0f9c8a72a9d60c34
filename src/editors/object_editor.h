#pragma once

#include "editors/editor_layout.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;

namespace vornik {

struct EditorServices;
class KindMedia;
class NotesField;
class PictureView;
class SettingsBlock;
class SoundSlot;

// The window every object kind is edited in: icon, collision mask, texture, sound, the kind's
// settings and the notes, read from the current object's folder when the window opens and written
// back only by "Сохранить". A kind's editor is this frame with the kind's layout.
class ObjectEditor : public QWidget {
    Q_OBJECT

public:
    ObjectEditor(EditorServices &services, EditorLayout layout, QWidget *parent = nullptr);
    ~ObjectEditor() override;

    const QString &kind() const { return m_layout.kind; }

    // "Свойства" of the object tree: closes the window when it is shown, shows it over the main
    // window with the current object's files read in, and takes the title.
    void openObject(const QString &title);
    // The mask editor's hand-back and a double click on the mask: the mask texts follow the mask.
    void rebuildMaskInformation();

    PictureView &iconView() const { return *m_iconView; }
    PictureView &maskView() const { return *m_maskView; }
    PictureView *textureView() const { return m_textureView; }
    SoundSlot *sound() const { return m_sound.get(); }
    SettingsBlock *settings() const { return m_settings; }
    NotesField &notes() const { return *m_notes; }
    KindMedia *media() const { return m_media.get(); }
    QStringList maskInformation() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildIconGroup();
    QWidget *buildMaskGroup();
    QWidget *buildNotesGroup();
    QWidget *buildTextureGroup();
    QWidget *buildSoundGroup();
    void guarded(const std::function<void()> &handler);

    // The folder of the object the window shows, fixed when it opens: whatever becomes the current
    // object later (another project opened meanwhile, say), the window writes only its own object.
    const QString &objectFolder() const { return m_shownFolder; }
    QString objectFile(const QString &name) const;
    void readObject(const QString &folder);
    void save();
    void closeMedia();
    void closeObject();

    EditorServices &m_services;
    EditorLayout m_layout;
    // Where the window stages picked files until "Сохранить": a folder of its own in the staging
    // folder, named after its kind, so that no other window's picks meet its own.
    QString m_stagingFolder;
    PictureView *m_iconView = nullptr;
    PictureView *m_maskView = nullptr;
    std::array<QLabel *, 4> m_maskTexts{};
    PictureView *m_textureView = nullptr;
    std::unique_ptr<SoundSlot> m_sound;
    std::unique_ptr<KindMedia> m_media;
    SettingsBlock *m_settings = nullptr;
    NotesField *m_notes = nullptr;
    QString m_shownObject;
    QString m_shownFolder;
};

} // namespace vornik
