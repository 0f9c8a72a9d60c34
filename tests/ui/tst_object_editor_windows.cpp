// The object editors as the start-up makes them: opened from the main window's object tree by a
// double click or "Свойства", one window per kind, over the main window.
#include "core/catalogue/kinds.h"
#include "core/media/sound_files.h"
#include "core/media/sound_slot.h"
#include "core/objects/picture_file.h"
#include "core/project/editor_context.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/treelist/tree_list.h"
#include "editors/icon_zoom_grid.h"
#include "editors/object_editor.h"
#include "editors/ticon_editor.h"
#include "editors/tmask_editor.h"
#include "support/editor_controls.h"
#include "support/picture_samples.h"
#include "support/project_session.h"
#include "support/scratch_file.h"
#include "support/sine_wave.h"
#include "support/ui_driver.h"
#include "support/window_checks.h"
#include "ui/tmap_editor.h"
#include "ui/tnw.h"
#include "ui/tree_list_view.h"
#include "widgets/picture_view.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

using Session = ProjectSession;

QByteArray BytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens the object's editor with a double click on its line of the object tree.
ObjectEditor *OpenEditor(Session &session, const QString &kind, const QString &name)
{
    if (!doubleClickRow(session.treeView(), session.tree().findText("[" + kind + "]" + name)))
        return nullptr;
    return session.windows.objectEditor(kind);
}

} // namespace

class TestObjectEditorWindows : public QObject {
    Q_OBJECT

private slots:
    void openedFromTheObjectTree_data();
    void openedFromTheObjectTree();
    void iconAndMaskEditorsServeEveryKind_data();
    void iconAndMaskEditorsServeEveryKind();
    void twoOpenEditorsKeepTheirOwnStagedSounds_data();
    void twoOpenEditorsKeepTheirOwnStagedSounds();
};

void TestObjectEditorWindows::openedFromTheObjectTree_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("titlePrefix");
    namespace k = kinds;
    QTest::newRow("player") << k::kPlayer << "Настройка игрока: ";
    QTest::newRow("health") << k::kHealth << "Настройка аптечки: ";
    QTest::newRow("card") << k::kCard << "Настройка карты доступа: ";
    QTest::newRow("weapon") << k::kWeapon << "Настройка оружия: ";
    QTest::newRow("ammo") << k::kAmmo << "Настройка патрона: ";
    QTest::newRow("armour") << k::kArmour << "Настройка брони: ";
    QTest::newRow("wall") << k::kWall << "Настройка стены: ";
    // "Шаблон" rows cover every kind: each row gives a kind and the window title prefix its editor
    // shows before the object's name.
    QTest::newRow("door") << k::kDoor << "Настройка двери: ";
    QTest::newRow("light") << k::kLight << "Настройка света: ";
    QTest::newRow("zone") << k::kZone << "Настройка зоны: ";
    QTest::newRow("video") << k::kVideo << "Настройка видео: ";
    QTest::newRow("audio") << k::kAudio << "Настройка аудио: ";
}

void TestObjectEditorWindows::openedFromTheObjectTree()
{
    QFETCH(QString, kind);
    QFETCH(QString, titlePrefix);
    Session session;
    // The kind's category line is used at the end to check that double-clicking it opens nothing.
    const QString category = FindKind(kind)->category;
    session.add(kind, "Первый");
    session.add(kind, "Второй");
    const int first = session.tree().findText("[" + kind + "]Первый");
    const int second = session.tree().findText("[" + kind + "]Второй");
    // Both objects must be found, and neither may be the first row of the tree.
    QVERIFY(first > 0 && second > 0);

    ObjectEditor *editor = session.windows.objectEditor(kind);
    QVERIFY(editor != nullptr);
    // Each kind's editor exists before any object is opened, and stays hidden until then.
    QVERIFY(!editor->isVisible());

    QVERIFY(doubleClickRow(session.treeView(), first));
    // The player's big window is centred on the desktop, the others over the main window.
    const QString fault = ToolWindowFault(*editor, session.main(), kind == kinds::kPlayer ? Centred::OnScreen : Centred::OverOwner);
    // ToolWindowFault returns an empty string when the placement checks pass, otherwise text
    // describing the problem.
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(editor->windowTitle(), titlePrefix + "Первый");
    // The object tree is locked while an editor is open.
    QVERIFY(!session.treeView()->isEnabled());
    for (const auto &other : session.windows.objectEditors())
        QCOMPARE(other->isVisible(), other.get() == editor);
    editor->close();
    // Closing the editor unlocks the tree again.
    QVERIFY(session.treeView()->isEnabled());

    // The row is selected by a click before its context menu is opened.
    QVERIFY(clickRow(session.treeView(), second));
    QMenu *menu = openContextMenu(session.treeView(), second);
    QVERIFY(menu != nullptr);
    QVERIFY(clickMenuItem(menu, "Свойства"));
    QVERIFY(editor->isVisible());
    // The same window of the kind is reused; only its title changes to the second object's name.
    QCOMPARE(editor->windowTitle(), titlePrefix + "Второй");
    editor->close();

    // A category line opens nothing.
    QVERIFY(doubleClickRow(session.treeView(), session.tree().findText(category)));
    // The editor stays closed and the tree stays unlocked.
    QVERIFY(!editor->isVisible());
    QVERIFY(session.treeView()->isEnabled());
    QCOMPARE(session.dialogs.asked.filter("message:"), QStringList());
}

void TestObjectEditorWindows::iconAndMaskEditorsServeEveryKind_data()
{
    // Four rows mix kinds whose icon group is captioned with the colon and without it.
    QTest::addColumn<QString>("kind");
    // Some kinds caption their icon group without the colon.
    QTest::addColumn<QString>("iconGroup");
    QTest::newRow("door") << kinds::kDoor << "Иконка:";
    QTest::newRow("zone") << kinds::kZone << "Иконка";
    QTest::newRow("wall") << kinds::kWall << "Иконка";
    QTest::newRow("audio") << kinds::kAudio << "Иконка:";
}

// "Изменить" hands the shown picture to the main window's icon or mask editor, whose "Сохранить"
// hands it back to the object's window; only the window's own "Сохранить" writes it to the object.
void TestObjectEditorWindows::iconAndMaskEditorsServeEveryKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, iconGroup);
    Session session;
    session.add(kind, "Выход");
    const QString folder = ObjectFolderPath(session.main().context().project.projectFolder, "Выход");
    ObjectEditor *editor = OpenEditor(session, kind, "Выход");
    QVERIFY(editor != nullptr && editor->isVisible());
    QImage white(32, 32, QImage::Format_RGB32);
    white.fill(Qt::white);
    // A known all-white picture makes any change made in the icon editor detectable.
    editor->iconView().setPicture(white);

    const auto changeIn = [editor](const QString &group) {
        // Finds the "Изменить" button inside the group box with the given caption.
        QPushButton *button = Button(*editor, group, "Изменить");
        QVERIFY2(button != nullptr, qPrintable(group));
        QTest::mouseClick(button, Qt::LeftButton);
    };
    changeIn(iconGroup);
    TIcon_Editor &icons = session.windows.iconEditor();
    QVERIFY(icons.isVisible());
    // One icon editor, owned by the main window, serves every object window.
    QCOMPARE(icons.parentWidget(), &session.main());
    QVERIFY(SamePixels(icons.workingPicture(), white));
    const QPoint cell(3, 5);
    // Aims at the centre of the cell. For example, with a cell size of 10, cell (3,5) is clicked
    // at (35,55).
    const QPoint centre = cell * IconZoomGrid::kCellSize + QPoint(IconZoomGrid::kCellSize / 2, IconZoomGrid::kCellSize / 2);
    QTest::mousePress(icons.zoomGrid(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(icons.zoomGrid(), Qt::LeftButton, {}, centre);
    // Painting in the icon editor leaves the object window's picture untouched until the icon
    // editor saves.
    QCOMPARE(editor->iconView().picture().pixel(cell), white.pixel(cell));
    QTest::mouseClick(icons.saveButton(), Qt::LeftButton);
    QVERIFY(editor->iconView().picture().pixel(cell) != white.pixel(cell));
    QCOMPARE(editor->iconView().picture().pixel(cell), icons.workingPicture().pixel(cell));

    // Records the mask size on disk before editing, to prove it is unchanged until the object
    // window saves.
    const QSize maskBefore = ReadPicture(JoinPath(folder, names::kObjectMask)).size();
    changeIn("Маска (для определения столкновений):");
    TMask_Editor &masks = session.windows.maskEditor();
    QVERIFY(masks.isVisible());
    masks.widthField()->setText("33");
    masks.heightField()->setText("17");
    QTest::mouseClick(masks.applyButton(), Qt::LeftButton);
    // After "Применить" alone, the object window still reports the old width: only the mask
    // editor's own picture changed.
    QCOMPARE(editor->maskInformation()[0], QStringLiteral("Ширина: %1").arg(maskBefore.width()));
    QTest::mouseClick(masks.saveButton(), Qt::LeftButton);
    QCOMPARE(editor->maskView().picture().size(), QSize(33, 17));
    // The middles are the sizes halved with integer division: 33/2 gives 16 and 17/2 gives 8.
    QCOMPARE(editor->maskInformation(), QStringList({"Ширина: 33", "Высота: 17", "Середина Х: 16", "Середина У: 8"}));

    // Nothing reaches the object folder before "Сохранить".
    QCOMPARE(ReadPicture(JoinPath(folder, names::kObjectMask)).size(), maskBefore);
    QVERIFY(clickWindowButton(editor, "Сохранить"));
    QCOMPARE(ReadPicture(JoinPath(folder, names::kObjectMask)).size(), QSize(33, 17));
    // The object window's "Сохранить" writes both the mask and the painted icon into the object
    // folder.
    QCOMPARE(ReadPicture(JoinPath(folder, names::kObjectIcon)).pixel(cell), icons.workingPicture().pixel(cell));
    QCOMPARE(session.dialogs.asked.filter("message:"), QStringList());
}

void TestObjectEditorWindows::twoOpenEditorsKeepTheirOwnStagedSounds_data()
{
    QTest::addColumn<bool>("secondSaves");
    // One row per way the second editor can end: saving its sound, or closing without saving.
    QTest::newRow("the second editor saves its sound") << true;
    QTest::newRow("the second editor closes unsaved") << false;
}

// "Новый проект" frees the object tree while an editor stays open, so a second editor opens
// beside it. Both pick a sound of the same extension; each saves, and drops, only its own.
void TestObjectEditorWindows::twoOpenEditorsKeepTheirOwnStagedSounds()
{
    QFETCH(bool, secondSaves);
    Session session;
    QTemporaryDir scratch;
    const QByteArray firstSound = SineWave(440, 120);
    // The two sine waves differ in pitch and length, so their bytes cannot be mistaken for each
    // other.
    const QByteArray secondSound = SineWave(880, 160);
    session.add(kinds::kHealth, "Бинт");
    const QString firstFolder = ObjectFolderPath(session.main().context().project.projectFolder, "Бинт");
    ObjectEditor *first = OpenEditor(session, kinds::kHealth, "Бинт");
    QVERIFY(first != nullptr && first->isVisible());
    // The pick is staged, not written, until this editor saves.
    first->sound()->load(ScratchFile(scratch, "Первый.wav", firstSound));

    session.dialogs.yesNoAnswers.push_back(false);
    session.dialogs.fileAnswers.push_back(session.install.projectPath("Другая"));
    session.dialogs.inputAnswers.push_back("Подвал");
    // Each fake queue supplies one answer: the yes/no answer declines saving the current project,
    // the file answer gives the new project's folder, and the input answer names its first map.
    QVERIFY(chooseMenuItem(&session.main(), "Файл", "Новый проект"));
    // The new project unlocks the tree even though the first editor is still open.
    QVERIFY(session.treeView()->isEnabled());
    session.add(kinds::kDoor, "Ворота");
    const QString secondFolder = ObjectFolderPath(session.main().context().project.projectFolder, "Ворота");
    // The door's sound file as found before any pick, so the unsaved case can be checked against
    // it later.
    const QString secondSoundBefore = FindSoundFile(JoinPath(secondFolder, "Звук"));
    ObjectEditor *second = OpenEditor(session, kinds::kDoor, "Ворота");
    // A door uses a different editor window from a health pack, so two editors are open side by
    // side.
    QVERIFY(second != nullptr && second != first);
    QVERIFY(first->isVisible() && second->isVisible());
    second->sound()->load(ScratchFile(scratch, "Второй.wav", secondSound));

    if (secondSaves) {
        QVERIFY(clickWindowButton(second, "Сохранить"));
        QCOMPARE(BytesOf(JoinPath(secondFolder, "Звук.wav")), secondSound);
    }
    second->close();
    if (!secondSaves)
        QCOMPARE(FindSoundFile(JoinPath(secondFolder, "Звук")), secondSoundBefore);
    // The first editor's pick waited through the second's save or close, untouched.
    QCOMPARE(BytesOf(first->sound()->pendingFile()), firstSound);
    QVERIFY(clickWindowButton(first, "Сохранить"));
    // FindSoundFile looks up the base name "Звук" and returns the full path of the file with its
    // extension.
    QCOMPARE(FindSoundFile(JoinPath(firstFolder, "Звук")), JoinPath(firstFolder, "Звук.wav"));
    QCOMPARE(BytesOf(JoinPath(firstFolder, "Звук.wav")), firstSound);
    first->close();

    QCOMPARE(session.install.stagedFiles(), QStringList());
    // Every staged copy is gone, and the staging folder holds no entries at all.
    QCOMPARE(QDir(session.install.stagingFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(session.dialogs.asked.filter("message:"), QStringList());
    QVERIFY(!session.dialogs.hasUnscripted());
}

QTEST_MAIN(TestObjectEditorWindows)
#include "tst_object_editor_windows.moc"
