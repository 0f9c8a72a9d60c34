#pragma once

#include "support/object_editor_fixture.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace vornik::test {

// One kind's editor over a project, driven the way the user does: clicks on the buttons of its
// groups, with the files the user picks made in a scratch folder.
struct EditorDriver {
    // prepare, when given, changes the services (a recording player, say) before the window is made.
    explicit EditorDriver(const QString &kind, const std::function<void(ObjectEditorFixture &)> &prepare = {});

    // A file to pick, at a path under the scratch folder (folders made as needed).
    QString pick(const QString &relativePath, const QByteArray &bytes) const;
    // A picture to pick, in the format its name's extension names unless one is given.
    QString pickPicture(const QString &relativePath, const QImage &picture, const char *format = nullptr) const;
    // A real short sound under the name.
    QString pickSound(const QString &relativePath) const;

    // A click on a button of a group; without a group, on the window's own "Сохранить".
    void click(const QString &group, const QString &text) const;
    // "Загрузить" of the group, with the path as the user's choice.
    void load(const QString &group, const QString &path);
    void save() const;
    void open(const QString &name);
    // With the window left open, another project is opened and its object of the same name is
    // selected when a map loads, so that object becomes the current one. Returns its folder.
    QString openAnotherProjectWith(const QString &name);

    QString file(const QString &name, const QString &file) const;
    QStringList settingsLines(const QString &name) const;
    // The files of the object folder named after the sound slot, by name.
    QStringList soundFiles(const QString &name) const;
    // The window's own staging folder, named after its kind, and the files staged there.
    QString stagingFolder() const;
    QStringList stagedFiles() const;
    QStringList messages() const;
    QStringList &asked();

    QString kind;
    QTemporaryDir scratch;
    ObjectEditorFixture fixture;
    std::unique_ptr<ObjectEditor> window;
};

} // namespace vornik::test
