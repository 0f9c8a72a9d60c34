#pragma once

#include "core/map/map_list.h"
#include "core/media/qt_media_player.h"
#include "core/objects/picture_file.h"
#include "core/project/paths.h"
#include "editors/tmap_options.h"
#include "support/file_folder.h"
#include "support/sine_wave.h"
#include "support/test_editor.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace vornik::test {

// The fixture's two maps; the first is the current one.
inline const QString kFirstMap = QStringLiteral("Первая");
inline const QString kSecondMap = QStringLiteral("Вторая");

// A picture told apart from the others by its size and colour.
inline QImage Solid(QSize size, QRgb colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// Two maps with textures of their own and a track each; the first is the current map, selected in
// the list. The scratch folder holds the files the user picks.
struct MapFixture {
    MapFixture()
    {
        project = editor.openBareProject();
        for (const QString &map : {kFirstMap, kSecondMap}) {
            editor.mapList.addSibling(0, map);
            WritePicture(floor(map), FloorTexturePath(project, map), "PNG");
            WritePicture(ceiling(map), CeilingTexturePath(project, map), "PNG");
        }
        PutBytes(track(kFirstMap, "wav"), firstTrack);
        PutBytes(track(kSecondMap, "wav"), secondTrack);
        select(kFirstMap);
        editor.project.currentMap = kFirstMap;
    }

    static QImage floor(const QString &map) { return Solid({20, map == kFirstMap ? 10 : 12}, qRgb(10, 120, 10)); }
    static QImage ceiling(const QString &map) { return Solid({map == kFirstMap ? 30 : 32, 16}, qRgba(40, 40, 200, 128)); }
    QString track(const QString &map, const QString &extension) const
    {
        return JoinPath(TracksFolderPath(project), map + "." + extension);
    }
    QStringList tracks() const { return QDir(TracksFolderPath(project)).entryList(QDir::Files, QDir::Name); }
    // The window stages in a folder of its own.
    QString stagingFolder() const { return JoinPath(editor.install.stagingFolder(), "Свойства карты"); }
    QStringList staged() const { return QDir(stagingFolder()).entryList(QDir::Files, QDir::Name); }
    QString pickSound(const QString &name) const
    {
        const QString path = scratch.filePath(name);
        PutBytes(path, pickedTrack);
        return path;
    }
    QString pickPicture(const QString &name, const QImage &picture) const
    {
        const QString path = scratch.filePath(name);
        picture.save(path);
        return path;
    }
    void select(const QString &map) { editor.mapList.setSelected(editor.mapList.findText(map)); }

    // The group's button, or with no group the "Сохранить" across the bottom.
    void click(const QString &group, const QString &text)
    {
        for (QPushButton *button : window.findChildren<QPushButton *>()) {
            QWidget *owner = button->parentWidget();
            const bool inGroup = group.isEmpty() ? owner == &window : owner->property("title").toString() == group;
            if (inGroup && button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable("no button " + group + " / " + text));
    }
    void load(const QString &group, const QString &picked)
    {
        editor.dialogs.fileAnswers.push_back(picked);
        click(group, QStringLiteral("Загрузить"));
    }
    void save() { click({}, QStringLiteral("Сохранить")); }
    void setSize(const QString &width, const QString &height)
    {
        window.widthField()->setText(width);
        window.heightField()->setText(height);
    }
    QStringList messages() const { return editor.dialogs.asked.filter("message:"); }

    const QByteArray firstTrack = SineWave(330, 150);
    const QByteArray secondTrack = SineWave(550, 150);
    const QByteArray pickedTrack = SineWave(660, 200);
    TestEditor editor;
    QString project;
    QTemporaryDir scratch;
    QWidget mapList;
    TMap_Options window{editor.context, nullptr, &mapList, std::make_unique<QtMediaPlayer>()};
};


} // namespace vornik::test
