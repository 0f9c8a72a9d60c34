#pragma once

#include "core/media/media_player.h"

#include <QWidget>

#include <memory>

class QLineEdit;

namespace vornik {

struct EditorContext;
class PictureView;
class SoundSlot;

// "Свойства карты": the current map's floor and ceiling textures, its background track and the
// size of its canvas. The textures and the canvas size change only with "Сохранить"; a picked
// track waits in the staging folder until then; "Удалить" removes the track at once.
class TMap_Options : public QWidget {
    Q_OBJECT

public:
    // The window is centred over the main window and locks its map list while open, so that a
    // click there cannot switch the current map.
    TMap_Options(EditorContext &context, QWidget *mainWindow, QWidget *mapList, std::unique_ptr<MediaPlayer> player);
    ~TMap_Options() override;

    // "Свойства" of the map list and "Свойства карты" of the main menu: closes the window when it
    // is shown, then shows the current map's files, titled with the map list's selected entry.
    void open();
    // "Переименовать" on the current map: when it is the map shown, the window goes on showing it
    // under its new name.
    void followRename(const QString &oldName, const QString &newName);

    PictureView &floorView() const { return *m_floor; }
    PictureView &ceilingView() const { return *m_ceiling; }
    QLineEdit *widthField() const { return m_width; }
    QLineEdit *heightField() const { return m_height; }
    SoundSlot &track() const { return *m_track; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void readMap();
    void save();
    // The tracks folder, once the map shown is still the current map of the same project; a
    // step that would write another map's files is refused.
    QString checkedTracksFolder() const;

    EditorContext &m_context;
    QWidget *m_mainWindow;
    QWidget *m_mapList;
    std::unique_ptr<SoundSlot> m_track;
    PictureView *m_floor = nullptr;
    PictureView *m_ceiling = nullptr;
    QLineEdit *m_width = nullptr;
    QLineEdit *m_height = nullptr;
    // The project folder and map the window was shown for.
    QString m_shownProject;
    QString m_shownMap;
};

} // namespace vornik
