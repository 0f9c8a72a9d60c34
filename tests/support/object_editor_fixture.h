#pragma once

#include "editors/editor_services.h"
#include "editors/object_editor.h"
#include "editors/ticon_editor.h"
#include "editors/tmask_editor.h"
#include "editors/tvideo.h"
#include "support/test_editor.h"

#include <QWidget>

#include <memory>

namespace vornik::test {

// An open project over a temporary installation, the icon and mask editors, a stand-in for the
// main window's object tree, the playback window and the real media player: what the object
// editors work with.
struct ObjectEditorFixture {
    ObjectEditorFixture();

    // "Добавить" under the kind's category: the object's folder is filled from the templates.
    // Returns the object folder.
    QString addObject(const QString &kind, const QString &name);
    // The kind's editor window, made as the start-up makes it.
    std::unique_ptr<ObjectEditor> makeEditor(const QString &kind);
    // "Свойства" on the object's line: it becomes the current object and the editor opens on it.
    void open(ObjectEditor &window, const QString &kind, const QString &name);
    QString objectFile(const QString &name, const QString &file) const;

    TestEditor editor;
    QWidget objectTree;
    TIcon_Editor iconEditor{editor.dialogs, nullptr};
    TMask_Editor maskEditor{editor.dialogs, nullptr};
    TVideo videoWindow;
    EditorServices services;
};

} // namespace vornik::test
