/*
 * Drives one kind's object editor as a user would. The constructor lets `prepare` change the
 * fixture before the window is made. The `pick` methods write the user's files under the scratch
 * folder. `load` queues the chosen path in the fake dialogs and then clicks "Загрузить", so the
 * editor's file question receives that path. The query methods read back what the editor left:
 * object files, settings lines, sound slot files, staged files and the recorded dialog questions.
 */
#include "support/editor_driver.h"

#include "core/catalogue/kind_tag.h"
#include "core/catalogue/kinds.h"
#include "core/map/map_operations.h"
#include "core/project/names.h"
#include "core/project/own_files.h"
#include "core/project/paths.h"
#include "core/project/project_replacement.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"
#include "support/editor_controls.h"
#include "support/sine_wave.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest>

namespace vornik::test {

EditorDriver::EditorDriver(const QString &kind, const std::function<void(ObjectEditorFixture &)> &prepare)
    : kind(kind)
{
    // `prepare` runs before `makeEditor`, so the window is made over whatever services it changed.
    if (prepare)
        prepare(fixture);
    window = fixture.makeEditor(kind);
}

QString EditorDriver::pick(const QString &relativePath, const QByteArray &bytes) const
{
    const QString path = scratch.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    WriteFileBytes(path, bytes);
    return path;
}

QString EditorDriver::pickPicture(const QString &relativePath, const QImage &picture, const char *format) const
{
    // The file is first created empty through `pick`, which also makes its folders. `QImage::save`
    // then overwrites it, choosing the format from the extension when `format` is null.
    const QString path = pick(relativePath, {});
    picture.save(path, format);
    return path;
}

QString EditorDriver::pickSound(const QString &relativePath) const
{
    return pick(relativePath, SineWave(440, 200));
}

void EditorDriver::click(const QString &group, const QString &text) const
{
    QPushButton *button = Button(*window, group, text);
    // A missing button fails the test with the message "group / text". `QVERIFY2` returns from
    // `click`, so no click follows.
    QVERIFY2(button != nullptr, qPrintable(group + " / " + text));
    QTest::mouseClick(button, Qt::LeftButton);
}

void EditorDriver::load(const QString &group, const QString &path)
{
    // The answer must be queued before the click, because the file question is asked during the
    // click; an empty queue would fail the test as unscripted.
    fixture.editor.dialogs.fileAnswers.push_back(path);
    click(group, QStringLiteral("Загрузить"));
}

void EditorDriver::save() const
{
    click({}, QStringLiteral("Сохранить"));
}

void EditorDriver::open(const QString &name)
{
    fixture.open(*window, kind, name);
}

QString EditorDriver::openAnotherProjectWith(const QString &name)
{
    TestEditor &editor = fixture.editor;
    // The replacement project starts from a tree holding only the catalogue's categories and from
    // an empty map list.
    TreeList objectTree;
    for (const KindInfo &category : Kinds())
        objectTree.addSibling(0, category.category);
    ReplaceOpenProject(editor.context, editor.openBareProject(QStringLiteral("Другой")), objectTree, TreeList());
    const QString folder = fixture.addObject(kind, name);
    editor.objectTree.setSelected(editor.objectTree.findText(MakeTag(kind, name)));
    LoadMap(editor.context, QStringLiteral("Карта1"));
    return folder;
}

QString EditorDriver::file(const QString &name, const QString &file) const
{
    return fixture.objectFile(name, file);
}

QStringList EditorDriver::settingsLines(const QString &name) const
{
    return ReadTextLines(file(name, names::kObjectSettings));
}

QStringList EditorDriver::soundFiles(const QString &name) const
{
    // Lists only the files whose names are the sound slot name followed by a dot and any
    // extension, sorted by name. The same slot saved under two extensions yields two entries.
    return QDir(ObjectFolderPath(fixture.editor.project.projectFolder, name))
        .entryList({names::kSoundSlot + ".*"}, QDir::Files, QDir::Name);
}

QString EditorDriver::stagingFolder() const
{
    return StagingPath(fixture.editor.install.installFolder(), kind);
}

QStringList EditorDriver::stagedFiles() const
{
    return QDir(stagingFolder()).entryList(QDir::Files);
}

QStringList EditorDriver::messages() const
{
    // `filter` keeps every recorded entry that contains "message:" anywhere; these are what
    // `showMessage` records.
    return fixture.editor.dialogs.asked.filter(QStringLiteral("message:"));
}

QStringList &EditorDriver::asked()
{
    return fixture.editor.dialogs.asked;
}

} // namespace vornik::test
