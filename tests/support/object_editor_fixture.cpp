#include "support/object_editor_fixture.h"

#include "core/catalogue/catalogue_operations.h"
#include "core/catalogue/kind_tag.h"
#include "core/catalogue/kinds.h"
#include "core/media/qt_media_player.h"
#include "core/project/paths.h"
#include "editors/enemy_editor.h"
#include "editors/light_zone_editors.h"
#include "editors/media_editors.h"
#include "editors/pickup_editors.h"
#include "editors/player_editor.h"
#include "editors/wall_door_editors.h"

#include <QtTest>

namespace vornik::test {

// The lambdas capture this, so the services only work while the fixture lives. makePlayer builds a
// new player on every call. services is declared last, so editor.context and the editors it points
// at already exist when it is built here.
ObjectEditorFixture::ObjectEditorFixture()
    : services{.context = editor.context,
               .mainWindow = nullptr,
               .objectTree = &objectTree,
               .editIcon = [this](PictureView &icon) { iconEditor.open(icon); },
               .editMask = [this](PictureView &mask, std::function<void()> refresh) { maskEditor.open(mask, std::move(refresh)); },
               .makePlayer = [] { return std::unique_ptr<MediaPlayer>(std::make_unique<QtMediaPlayer>()); },
               .videoWindow = &videoWindow}
{
    editor.openBareProject();
}

QString ObjectEditorFixture::addObject(const QString &kind, const QString &name)
{
    // Selecting the kind's category line tells AddObject where the new object goes. The queued
    // input answer is what the add command's name prompt receives.
    editor.objectTree.setSelected(editor.objectTree.findText(FindKind(kind)->category));
    editor.dialogs.inputAnswers.push_back(name);
    AddObject(editor.context);
    // The path is computed from the name, not read back, so it is returned even if adding made no
    // folder.
    return ObjectFolderPath(editor.project.projectFolder, name);
}

// Each listed kind gets its own editor class, all sharing the fixture's services. Any other kind
// gives null.
std::unique_ptr<ObjectEditor> ObjectEditorFixture::makeEditor(const QString &kind)
{
    namespace k = kinds;
    if (kind == k::kPlayer)
        return std::make_unique<TP_Player>(services);
    if (kind == k::kHealth)
        return std::make_unique<TP_Health>(services);
    if (kind == k::kCard)
        return std::make_unique<TP_Karta>(services);
    if (kind == k::kWeapon)
        return std::make_unique<TP_Weapon>(services);
    if (kind == k::kAmmo)
        return std::make_unique<TP_Patron>(services);
    if (kind == k::kArmour)
        return std::make_unique<TP_Brona>(services);
    if (kind == k::kEnemy)
        return std::make_unique<TP_Vrag>(services);
    if (kind == k::kWall)
        return std::make_unique<TP_Wall>(services);
    if (kind == k::kDoor)
        return std::make_unique<TP_Door>(services);
    if (kind == k::kLight)
        return std::make_unique<TP_Light>(services);
    if (kind == k::kZone)
        return std::make_unique<TP_Zone>(services);
    if (kind == k::kVideo)
        return std::make_unique<TP_Video>(services);
    if (kind == k::kAudio)
        return std::make_unique<TP_Audio>(services);
    return nullptr;
}

void ObjectEditorFixture::open(ObjectEditor &window, const QString &kind, const QString &name)
{
    // The object is found by its tag line in the tree. The checks end the test if the request
    // names no kind, or a kind other than this window's. Otherwise the window opens on the
    // request's title.
    editor.objectTree.setSelected(editor.objectTree.findText(MakeTag(kind, name)));
    const PropertiesRequest request = OpenProperties(editor.context);
    QVERIFY(request.kind != nullptr);
    QCOMPARE(request.kind->kind, window.kind());
    window.openObject(request.title);
}

QString ObjectEditorFixture::objectFile(const QString &name, const QString &file) const
{
    return JoinPath(ObjectFolderPath(editor.project.projectFolder, name), file);
}

} // namespace vornik::test
