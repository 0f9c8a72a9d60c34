/*
 * Gives tests one interface to a media slot, whether it sits in the map properties window or in an
 * object editor. MakeSlotWindow picks the map version for "Свойства карты" and the object version
 * for any other kind. Each version answers where files go, where they are staged, which slot to
 * inspect and how to click its group's buttons. load queues a file answer and clicks "Загрузить".
 * FilesIn and ChangedFiles take snapshots of a folder's bytes and compare two of them.
 */
#include "support/slot_window.h"

#include "core/catalogue/kinds.h"
#include "core/media/sound_slot.h"
#include "editors/player_editor.h"
#include "editors/player_media.h"
#include "editors/video_media.h"
#include "editors/weapon_page.h"
#include "support/editor_controls.h"

#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace vornik::test {

namespace {

// The map properties window over the first of two maps, each with a track of its own.
class MapSlotWindow final : public SlotWindow {
public:
    explicit MapSlotWindow(QString group) : m_group(std::move(group))
    {
        // The row says which tracks the first map has.
        QFile::remove(m_maps.track(kFirstMap, QStringLiteral("wav")));
    }

    QString folder() const override { return TracksFolderPath(m_maps.project); }
    QString stagingFolder() const override { return m_maps.stagingFolder(); }
    const MediaSlot &slot() const override { return m_maps.window.track(); }
    FakeDialogs &dialogs() override { return m_maps.editor.dialogs; }
    QString pick(const QString &name, const QByteArray &bytes) const override
    {
        // The picked file is written into the fixture's scratch folder under the given name.
        const QString path = m_maps.scratch.filePath(name);
        PutBytes(path, bytes);
        return path;
    }
    void open() override { m_maps.window.open(); }
    // The group is fixed when the window is made, so every click goes to that group's buttons.
    void click(const QString &text) override { m_maps.click(m_group, text); }
    void save() override { m_maps.save(); }
    void close() override { m_maps.window.close(); }
    bool isShown() const override { return m_maps.window.isVisible(); }

private:
    MapFixture m_maps;
    QString m_group;
};

} // namespace

void SlotWindow::load(const QString &path)
{
    dialogs().fileAnswers.push_back(path);
    click(QStringLiteral("Загрузить"));
}

std::unique_ptr<SlotWindow> MakeSlotWindow(const QString &kind, int page, const QString &group)
{
    if (kind == QStringLiteral("Свойства карты"))
        return std::make_unique<MapSlotWindow>(group);
    return std::make_unique<ObjectSlotWindow>(kind, page, group);
}

const QString ObjectSlotWindow::kObjectName = QStringLiteral("Первый");

// The object "Первый" is added while the window is built, so objectFolder names its folder from
// the start.
ObjectSlotWindow::ObjectSlotWindow(const QString &kind, int page, const QString &group)
    : driver(kind), page(page), group(group), objectFolder(driver.fixture.addObject(kind, kObjectName))
{
}

const MediaSlot &ObjectSlotWindow::slot() const
{
    // A video editor always uses its video's slot. Otherwise a page below zero means the editor's
    // own sound. Page zero means the player's walk or damage sound, chosen by group. A higher page
    // means that weapon page's sound.
    if (driver.kind == kinds::kVideo)
        return dynamic_cast<VideoMedia &>(*driver.window->media()).slot();
    if (page < 0)
        return *driver.window->sound();
    const PlayerMedia &player = static_cast<TP_Player &>(*driver.window).player();
    if (page > 0)
        return player.weapon(page).sound();
    return group == QStringLiteral("Звук ходьбы игрока:") ? player.walkSound() : player.damageSound();
}

void ObjectSlotWindow::click(const QString &text)
{
    QWidget *host = driver.window.get();
    // For a player page, the tab is made current first, and the button is looked for on that tab
    // only.
    if (page >= 0) {
        QTabWidget &pages = static_cast<TP_Player &>(*driver.window).player().pages();
        pages.setCurrentIndex(page);
        host = pages.currentWidget();
    }
    QPushButton *button = Button(*host, group, text);
    // On failure the check returns from click, so no button is pressed.
    QVERIFY2(button != nullptr, qPrintable(group + " / " + text));
    QTest::mouseClick(button, Qt::LeftButton);
}

QMap<QString, QByteArray> FilesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    // Hidden files are included; subfolders are not.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        files[name] = BytesOf(dir.filePath(name));
    return files;
}

QStringList ChangedFiles(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    // A file counts as changed if it is gone or its bytes differ. New names are appended after, so
    // the list holds changed names in key order, then new ones.
    for (auto file = before.begin(); file != before.end(); ++file)
        if (!after.contains(file.key()) || after[file.key()] != file.value())
            changed << file.key();
    for (const QString &name : after.keys())
        if (!before.contains(name))
            changed << name;
    return changed;
}

} // namespace vornik::test
