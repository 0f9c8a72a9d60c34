#pragma once

#include "core/media/media_slot.h"
#include "support/editor_driver.h"
#include "support/map_options_fixture.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace vornik::test {

// One sound or video group of an editor window, driven the way the user does: its buttons clicked,
// the window saved, closed and opened again on the same object or map.
class SlotWindow {
public:
    virtual ~SlotWindow() = default;

    // The folder the slot's files lie in: the object's folder, or the project's tracks.
    virtual QString folder() const = 0;
    // The window's own staging folder.
    virtual QString stagingFolder() const = 0;
    virtual const MediaSlot &slot() const = 0;
    virtual FakeDialogs &dialogs() = 0;
    // A file to pick, made in a scratch folder.
    virtual QString pick(const QString &name, const QByteArray &bytes) const = 0;
    // Opens the window on its object or map.
    virtual void open() = 0;
    // A click on a button of the slot's group.
    virtual void click(const QString &text) = 0;
    // The window's own "Сохранить".
    virtual void save() = 0;
    virtual void close() = 0;
    virtual bool isShown() const = 0;

    // "Загрузить" of the slot's group, with the path as the user's choice.
    void load(const QString &path);
    QStringList messages() { return dialogs().asked.filter(QStringLiteral("message:")); }
};

// The editor of the kind over the object "Первый", or the map properties window over the map
// "Первая" when the kind is the map window's staging name; page is the player's page holding the
// group (-1 for other editors).
std::unique_ptr<SlotWindow> MakeSlotWindow(const QString &kind, int page, const QString &group);

// The editor of the kind over the object "Первый", for checks that need the whole window.
struct ObjectSlotWindow final : SlotWindow {
    ObjectSlotWindow(const QString &kind, int page, const QString &group);

    QString folder() const override { return objectFolder; }
    QString stagingFolder() const override { return driver.stagingFolder(); }
    const MediaSlot &slot() const override;
    FakeDialogs &dialogs() override { return driver.fixture.editor.dialogs; }
    QString pick(const QString &name, const QByteArray &bytes) const override { return driver.pick(name, bytes); }
    void open() override { driver.open(kObjectName); }
    void click(const QString &text) override;
    void save() override { driver.save(); }
    void close() override { driver.window->close(); }
    bool isShown() const override { return driver.window->isVisible(); }

    static const QString kObjectName;
    EditorDriver driver;
    int page;
    QString group;
    QString objectFolder;
};

// Every file of the folder with its bytes.
QMap<QString, QByteArray> FilesIn(const QString &folder);
// The names of the files added, gone or changed from before to after; empty when none.
QStringList ChangedFiles(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after);

} // namespace vornik::test
