// The object editors of pickups, walls, doors, lights and zones over a project made from the
// templates: what each writes into the object folder, what it shows again, and its sound slot.

#include "core/catalogue/kinds.h"
#include "core/map/map_document.h"
#include "core/media/sound_slot.h"
#include "core/objects/picture_file.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "editors/icon_zoom_grid.h"
#include "editors/settings_block.h"
#include "support/editor_controls.h"
#include "support/editor_driver.h"
#include "support/expected_files.h"
#include "support/object_editor_fixture.h"
#include "support/picture_samples.h"
#include "support/sine_wave.h"
#include "widgets/notes_field.h"
#include "widgets/picture_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

// Drives the object editors of pickups, walls, doors, lights and zones through KindFixture, an
// EditorDriver over one kind's editor in a project made from the templates. Tests add objects,
// open them, load pictures, set the settings controls, save, and compare the object folder's files
// and settings lines with expected lists, then reopen objects to check what is shown. Settings
// controls are reached by index in the SettingsBlock and flattened to the strings the settings
// file uses: line edit text, list index, or 1 and 0 for a check box. Data tables pin down how
// missing, out-of-range, non-numeric or misplaced stored values are shown and written back.
const QString kFirst = QStringLiteral("Первый");
const QString kSecond = QStringLiteral("Второй");

// Flattens one control to its settings-file form; any other widget type gives "?", so an
// unexpected control shows up as a failed comparison.
QString ShownValue(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *list = qobject_cast<QComboBox *>(control))
        return QString::number(list->currentIndex());
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return box->isChecked() ? "1" : "0";
    return "?";
}

// The inverse of ShownValue: a list takes the number, which is 0 when the text is not an integer,
// a box is checked only for exactly "1", and other widget types are left alone.
void SetValue(QWidget *control, const QString &value)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(value);
    else if (auto *list = qobject_cast<QComboBox *>(control))
        list->setCurrentIndex(value.toInt());
    else if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(value == "1");
}

// Kinds without a settings block give an empty list, as the wall rows expect.
QStringList ShownValues(const ObjectEditor &window)
{
    QStringList values;
    if (SettingsBlock *settings = window.settings())
        for (int i = 0; i < settings->count(); ++i)
            values << ShownValue(settings->control(i));
    return values;
}

// The count is compared first; a mismatch fails the test and returns from this helper, so the loop
// never indexes past the block or through a missing one.
void SetValues(const ObjectEditor &window, const QStringList &values)
{
    QCOMPARE(window.settings() ? window.settings()->count() : 0, values.size());
    for (int i = 0; i < values.size(); ++i)
        SetValue(window.settings()->control(i), values[i]);
}

const QString kIcon = QStringLiteral("Иконка:");
const QString kMask = QStringLiteral("Маска (для определения столкновений):");
const QString kSoundGroup = QStringLiteral("Звук при поднятии:");

// One kind's editor over a project, with the way to name its groups.
struct KindFixture : EditorDriver {
    using EditorDriver::EditorDriver;

    // Some kinds caption their groups without the colon.
    QString caption(const QString &withColon) const
    {
        // Returns the title unchanged when such a group exists, otherwise without its last
        // character; e.g. the wall has no "Иконка:" group, so "Иконка" is used.
        return Group(*window, withColon) ? withColon : withColon.chopped(1);
    }
};

} // namespace

// Qt Test runs each private slot as a test; a slot named with _data fills the rows its namesake
// fetches.
class TestObjectEditors : public QObject {
    Q_OBJECT

private slots:
    void windowOfEachKind_data();
    void windowOfEachKind();
    void saveWritesTheObjectAndReopeningShowsIt_data();
    void saveWritesTheObjectAndReopeningShowsIt();
    void missingKeysKeepWhatIsShown_data();
    void missingKeysKeepWhatIsShown();
    void storedValuesAsRead_data();
    void storedValuesAsRead();
    void wallKeepsOtherSections();
    void kindsWithoutTextureOrSoundLeaveThoseFiles_data();
    void kindsWithoutTextureOrSoundLeaveThoseFiles();
    void unreadFilesEmptyTheirControls();
    void closingWithoutSavingDropsChanges();
    void savedIconReachesPlacedCopies_data();
    void savedIconReachesPlacedCopies();
    void textureLoadCancelAndExport();
    void soundFoundByTheExtensionOrder();
    void soundDialogFilters_data();
    void soundDialogFilters();
};

// One row per kind: caption before an object is opened, title prefix afterwards, whether the
// window can be resized, and the group titles, some of them without a colon.
void TestObjectEditors::windowOfEachKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("titlePrefix");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QStringList>("groups");

    namespace k = kinds;
    const QString mask = kMask;
    const QString notes = QStringLiteral("Личный блокнот:");
    QTest::newRow("health") << k::kHealth << "Настройка аптечки:" << "Настройка аптечки: " << false
                            << QStringList{"Иконка:", mask, "Текстура:", "Звук при поднятии:", "Настройка:", notes};
    QTest::newRow("card") << k::kCard << "Свойства карточки доступа:" << "Настройка карты доступа: " << false
                          << QStringList{"Иконка:", mask, "Текстура:", "Звук при поднятии:", "Настройка", notes};
    QTest::newRow("weapon") << k::kWeapon << "Настройка оружия:" << "Настройка оружия: " << false
                            << QStringList{"Иконка", mask, "Текстура", "Звук при поднятии:", "Настройка", notes};
    QTest::newRow("ammo") << k::kAmmo << "Настройка патрона:" << "Настройка патрона: " << false
                          << QStringList{"Иконка:", mask, "Текстура:", "Звук при поднятии:", "Настройка:", notes};
    QTest::newRow("armour") << k::kArmour << "Настройка бронежелета:" << "Настройка брони: " << true
                            << QStringList{"Иконка:", mask, "Текстура:", "Звук при поднятии:", "Настройка:", notes};
    QTest::newRow("wall") << k::kWall << "Настройка стены:" << "Настройка стены: " << true
                          << QStringList{"Иконка", mask, "Текстура", notes};
    QTest::newRow("door") << k::kDoor << "Настройка двери:" << "Настройка двери: " << true
                          << QStringList{"Иконка:", mask, "Текстура:", "Открытие/закрытие:", "Настройка:", notes};
    QTest::newRow("light") << k::kLight << "Настройка света:" << "Настройка света: " << true
                           << QStringList{"Иконка:", mask, "Настройка:", notes};
    QTest::newRow("zone") << k::kZone << "Настройка зоны:" << "Настройка зоны: " << false
                          << QStringList{"Иконка", mask, "Настройка действия", notes};
}

void TestObjectEditors::windowOfEachKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, titlePrefix);
    QFETCH(bool, resizable);
    QFETCH(QStringList, groups);
    KindFixture f(kind);
    ObjectEditor &window = *f.window;

    QCOMPARE(window.windowTitle(), caption);
    QVERIFY(window.windowFlags().testFlag(Qt::Tool));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Differing minimum and maximum sizes mean the window can be resized.
    QCOMPARE(window.minimumSize() != window.maximumSize(), resizable);
    QStringList shownGroups;
    for (const QGroupBox *group : window.findChildren<QGroupBox *>())
        shownGroups << group->title();
    // Both lists are sorted, so only the set of titles is compared.
    shownGroups.sort();
    groups.sort();
    QCOMPARE(shownGroups, groups);
    QCOMPARE(window.maskInformation(), QStringList({"Ширина:", "Высота:", "Середина Х:", "Середина У:"}));
    QCOMPARE(window.notes().text(), QStringLiteral("Любая ваша информация о аптечке"));
    QVERIFY(Button(window, {}, QStringLiteral("Сохранить")) != nullptr);

    f.fixture.addObject(kind, kFirst);
    // Both records are cleared so only what opening does is checked: the banner is shown and
    // hidden, and no dialog is asked.
    f.asked().clear();
    f.fixture.editor.progress.calls.clear();
    f.open(kFirst);
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), titlePrefix + kFirst);
    // The object tree stays disabled while the editor is open and is enabled again when it closes.
    QVERIFY(!f.fixture.objectTree.isEnabled());
    QCOMPARE(f.fixture.editor.progress.calls.mid(0, 2), QStringList({"text:Подготовка открытия", "show"}));
    QVERIFY(!f.fixture.editor.progress.visible);
    QCOMPARE(f.asked().join('|'), QString());

    window.close();
    QVERIFY(f.fixture.objectTree.isEnabled());
}

// Rows give the values shown on the template's first open, the values typed, and the lines written
// after the mask lines. Text fields are stored as typed, e.g. health's "5x" becomes zdo=5x.
void TestObjectEditors::saveWritesTheObjectAndReopeningShowsIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("templateValues");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("kindLines");

    namespace k = kinds;
    QTest::newRow("health, letters after a number") << k::kHealth << QStringList{"100"} << QStringList{"5x"}
                                                    << QStringList{"[hel]", "zdo=5x"};
    QTest::newRow("card, Уровень 3") << k::kCard << QStringList{"0"} << QStringList{"2"} << QStringList{"[par]", "uro=2"};
    QTest::newRow("weapon, Оружие 9") << k::kWeapon << QStringList{"0"} << QStringList{"8"}
                                      << QStringList{"[hel]", "zdo=8"};
    QTest::newRow("ammo, zdo before bro") << k::kAmmo << QStringList{"0", "32"} << QStringList{"4", "1a"}
                                          << QStringList{"[hel]", "zdo=4", "bro=1a"};
    QTest::newRow("armour") << k::kArmour << QStringList{"100"} << QStringList{"250"} << QStringList{"[hel]", "bro=250"};
    QTest::newRow("wall, mas only") << k::kWall << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("door, Уровень 9") << k::kDoor << QStringList{"0"} << QStringList{"9"} << QStringList{"[hel]", "zdo=9"};
    QTest::newRow("light, blinking blue") << k::kLight << QStringList{"200", "500", "0", "0"}
                                          << QStringList{"150", "высоко", "1", "5"}
                                          << QStringList{"[hel]", "zdo=150", "bro=высоко", "ch=1", "col=5"};
    QTest::newRow("zone, Игра пройдена") << k::kZone << QStringList{"0"} << QStringList{"1"}
                                         << QStringList{"[param]", "1=1"};
}

void TestObjectEditors::saveWritesTheObjectAndReopeningShowsIt()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, templateValues);
    QFETCH(QStringList, values);
    QFETCH(QStringList, kindLines);
    KindFixture f(kind);
    ObjectEditor &window = *f.window;
    f.fixture.addObject(kind, kFirst);
    f.fixture.addObject(kind, kSecond);
    // Icon, mask and texture differ in size so each saved file can be told apart; the texture is
    // translucent to check that its alpha survives saving.
    const QImage icon = Pattern(24, 20, 1);
    const QImage mask = Pattern(33, 17, 2);
    const QImage texture = TranslucentPattern(40, 30, 40);

    f.open(kFirst);
    QCOMPARE(ShownValues(window), templateValues);
    f.load(f.caption("Иконка:"), f.pickPicture("иконка.bmp", icon));
    f.load(kMask, f.pickPicture("маска.bmp", mask));
    // The mask facts follow the loaded picture: width 33, height 17, middle 33 / 2 = 16 and 17 / 2
    // = 8 with integer halving.
    QCOMPARE(window.maskInformation(), QStringList({"Ширина: 33", "Высота: 17", "Середина Х: 16", "Середина У: 8"}));
    // Only kinds whose editor has a texture view load and save a texture.
    if (window.textureView() != nullptr) {
        f.load(f.caption("Текстура:"), f.pickPicture("текстура.png", texture));
        QVERIFY(SamePixels(window.textureView()->picture(), texture));
    }
    SetValues(window, values);
    window.notes().setPlainText("строка один\nстрока два");
    f.fixture.editor.progress.calls.clear();
    f.save();

    QCOMPARE(f.asked().filter("message:"), QStringList());
    QCOMPARE(f.fixture.editor.progress.calls.mid(0, 2), QStringList({"text:Подготовка сохранения", "show"}));
    QVERIFY(!f.fixture.editor.progress.visible);
    // The settings file holds the mask lines for 33x17 and then the kind's own section.
    QCOMPARE(f.settingsLines(kFirst), masLines(33, 17) + kindLines);
    QVERIFY(SamePixels(ReadPicture(f.file(kFirst, names::kObjectIcon)), icon));
    QVERIFY(SamePixels(ReadPicture(f.file(kFirst, names::kObjectMask)), mask));
    QCOMPARE(ReadTextLines(f.file(kFirst, names::kObjectNotes)), QStringList({"строка один", "строка два"}));
    if (window.textureView() != nullptr) {
        // Read as PNG, so the check below can see that the alpha channel was kept.
        const QImage saved = ReadPicture(f.file(kFirst, names::kObjectTexture), "PNG");
        QVERIFY(saved.hasAlphaChannel());
        QVERIFY(SamePixels(saved, texture));
    }
    QVERIFY(window.isVisible());

    // Another object of the kind shows its own files, then the first shows what was saved.
    f.open(kSecond);
    QCOMPARE(ShownValues(window), templateValues);
    // The second object still shows its template mask, 32x32 with middle 16 and 16.
    QCOMPARE(window.maskInformation(), QStringList({"Ширина: 32", "Высота: 32", "Середина Х: 16", "Середина У: 16"}));
    f.open(kFirst);
    QCOMPARE(ShownValues(window), values);
    QVERIFY(SamePixels(window.iconView().picture(), icon));
    QVERIFY(SamePixels(window.maskView().picture(), mask));
    QCOMPARE(window.notes().lines(), QStringList({"строка один", "строка два"}));
    QCOMPARE(window.maskInformation(), QStringList({"Ширина: 33", "Высота: 17", "Середина Х: 16", "Середина У: 8"}));
}

// Rows: values set on the first object, what the keyless second object then shows, and what it
// shows when opened first, which matches the template's values.
void TestObjectEditors::missingKeysKeepWhatIsShown_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("firstValues");
    QTest::addColumn<QStringList>("keylessShows");
    QTest::addColumn<QStringList>("keylessFirstTimeShows");

    namespace k = kinds;
    // Text fields and check boxes keep what they showed; lists go to their first entry, except
    // the light's colour, which keeps its shown entry too.
    QTest::newRow("health") << k::kHealth << QStringList{"55"} << QStringList{"55"} << QStringList{"100"};
    // E.g. the card's list shown at 5 falls back to 0, while health's text field keeps 55.
    QTest::newRow("card") << k::kCard << QStringList{"5"} << QStringList{"0"} << QStringList{"0"};
    QTest::newRow("ammo") << k::kAmmo << QStringList{"3", "7"} << QStringList{"0", "7"} << QStringList{"0", "32"};
    QTest::newRow("armour") << k::kArmour << QStringList{"70"} << QStringList{"70"} << QStringList{"100"};
    QTest::newRow("door") << k::kDoor << QStringList{"4"} << QStringList{"0"} << QStringList{"0"};
    QTest::newRow("light") << k::kLight << QStringList{"1", "2", "1", "5"} << QStringList{"1", "2", "1", "5"}
                           << QStringList{"200", "500", "0", "0"};
    QTest::newRow("zone") << k::kZone << QStringList{"1"} << QStringList{"0"} << QStringList{"0"};
}

void TestObjectEditors::missingKeysKeepWhatIsShown()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, firstValues);
    QFETCH(QStringList, keylessShows);
    QFETCH(QStringList, keylessFirstTimeShows);
    KindFixture f(kind);
    f.fixture.addObject(kind, kFirst);
    f.fixture.addObject(kind, kSecond);
    // The second object's settings file holds the mask section only; the first's none at all.
    WriteTextLines(f.file(kSecond, names::kObjectSettings), masLines(32, 32));

    // With nothing opened before, the keyless file shows what a template shows, e.g. 100 for
    // health.
    f.open(kSecond);
    QCOMPARE(ShownValues(*f.window), keylessFirstTimeShows);

    f.open(kFirst);
    SetValues(*f.window, firstValues);
    f.save();
    // After the first object was shown with the row's values, opening the second keeps text fields
    // and check boxes as they were.
    f.open(kSecond);
    QCOMPARE(ShownValues(*f.window), keylessShows);

    f.open(kFirst);
    // Removing the second object's settings file entirely, and setting the values without saving,
    // gives the same result: a missing file behaves like missing keys.
    QFile::remove(f.file(kSecond, names::kObjectSettings));
    SetValues(*f.window, firstValues);
    f.open(kSecond);
    QCOMPARE(ShownValues(*f.window), keylessShows);
    QCOMPARE(f.asked().filter("message:"), QStringList());
}

// Rows: lines written into the settings file, the values shown on open, and the lines saved back,
// with existing sections kept first and the mask section appended after them.
void TestObjectEditors::storedValuesAsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("savedLines");

    namespace k = kinds;
    // A level beyond the list leaves no entry selected, so -1 is shown and written back.
    QTest::newRow("door level outside the list") << k::kDoor << QStringList{"[hel]", "zdo=12"} << QStringList{"-1"}
                                                 << QStringList{"[hel]", "zdo=-1"} + masLines(32, 32);
    // A non-integer level selects the first entry and is saved as 0.
    QTest::newRow("weapon number not an integer") << k::kWeapon << QStringList{"[hel]", "zdo=шесть"}
                                                  << QStringList{"0"} << QStringList{"[hel]", "zdo=0"} + masLines(32, 32);
    // Without its own section the card reads the level from the other section, keeps that section
    // as it is and appends its own with the same value.
    QTest::newRow("card level of an older file") << k::kCard << QStringList{"[pro]", "uro=4"} << QStringList{"4"}
                                                 << QStringList{"[pro]", "uro=4"} + masLines(32, 32)
                                                        + QStringList{"[par]", "uro=4"};
    // With both sections present the card's own section supplies the level, 6, and the other
    // section stays untouched.
    QTest::newRow("card level: the own section wins")
        << k::kCard << QStringList{"[pro]", "uro=4", "[par]", "uro=6"} << QStringList{"6"}
        << QStringList{"[pro]", "uro=4", "[par]", "uro=6"} + masLines(32, 32);
    // ch=7 is shown checked and saved as 1; the empty zdo stays empty and "5 5" is kept as text.
    QTest::newRow("light: any non-zero blinks") << k::kLight
                                                << QStringList{"[hel]", "zdo=", "bro=5 5", "ch=7", "col=3"}
                                                << QStringList{"", "5 5", "1", "3"}
                                                << QStringList{"[hel]", "zdo=", "bro=5 5", "ch=1", "col=3"} + masLines(32, 32);
}

void TestObjectEditors::storedValuesAsRead()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, savedLines);
    KindFixture f(kind);
    f.fixture.addObject(kind, kFirst);
    // The stored lines replace the template's settings file, so it has no mask section until save
    // adds one.
    WriteTextLines(f.file(kFirst, names::kObjectSettings), stored);

    f.open(kFirst);
    QCOMPARE(ShownValues(*f.window), shown);
    f.save();
    QCOMPARE(f.settingsLines(kFirst), savedLines);
}

void TestObjectEditors::wallKeepsOtherSections()
{
    KindFixture f(kinds::kWall);
    f.fixture.addObject(kinds::kWall, kFirst);
    // The file holds an unknown section, and a mask section with one known key and one unknown
    // key.
    WriteTextLines(f.file(kFirst, names::kObjectSettings), {"[engine]", "solid=1", "[mas]", "wid=1", "extra=x"});

    f.open(kFirst);
    f.load(kMask, f.pickPicture("маска.bmp", Pattern(33, 17, 3)));
    f.save();
    // Existing keys are updated where they stand and unknown ones kept: wid becomes 33 before
    // extra=x, and the missing hei, xse and yse are appended at the end of the section.
    QCOMPARE(f.settingsLines(kFirst),
             QStringList({"[engine]", "solid=1", "[mas]", "wid=33", "extra=x", "hei=17", "xse=16", "yse=8"}));
}

// Kinds whose editors have no sound slot.
void TestObjectEditors::kindsWithoutTextureOrSoundLeaveThoseFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("wall") << kinds::kWall;
    QTest::newRow("light") << kinds::kLight;
    QTest::newRow("zone") << kinds::kZone;
}

void TestObjectEditors::kindsWithoutTextureOrSoundLeaveThoseFiles()
{
    QFETCH(QString, kind);
    KindFixture f(kind);
    // addObject returns the object's folder, where the stray sound file is written.
    const QString folder = f.fixture.addObject(kind, kFirst);
    const QString sound = JoinPath(folder, "Звук.wav");
    // An editor without a sound slot must neither rewrite nor remove this file, on save or on
    // close.
    WriteFileBytes(sound, "not a sound");
    const QString texture = f.file(kFirst, names::kObjectTexture);
    // Whether the template has a texture decides whether the editor shows one; if not, a junk
    // texture file is written and must survive save byte for byte.
    const bool hasTexture = QFile::exists(texture);
    if (!hasTexture)
        WriteFileBytes(texture, "not a picture");
    const QByteArray textureBefore = fileBytes(texture);

    f.open(kFirst);
    QCOMPARE(f.window->sound(), nullptr);
    QCOMPARE(f.window->textureView() != nullptr, hasTexture);
    f.save();
    QCOMPARE(f.asked().filter("message:"), QStringList());
    QCOMPARE(fileBytes(sound), QByteArray("not a sound"));
    if (!hasTexture)
        QCOMPARE(fileBytes(texture), textureBefore);
    f.window->close();
    QVERIFY(QFile::exists(sound));
}

void TestObjectEditors::unreadFilesEmptyTheirControls()
{
    KindFixture f(kinds::kHealth);
    f.fixture.addObject(kinds::kHealth, kFirst);
    f.fixture.addObject(kinds::kHealth, kSecond);
    const QString missingIcon = f.file(kSecond, names::kObjectIcon);
    const QString brokenMask = f.file(kSecond, names::kObjectMask);
    QFile::remove(missingIcon);
    WriteFileBytes(brokenMask, "not a bitmap");
    // Opening the first object fills the views with its pictures, so the second must clear them
    // rather than keep them.
    f.open(kFirst);
    f.asked().clear();

    f.open(kSecond);
    const QStringList messages = f.asked().filter("message:");
    // A single message names both unreadable files.
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(names::kObjectIcon));
    QVERIFY(messages[0].contains(names::kObjectMask));
    QVERIFY(f.window->iconView().isEmpty());
    QVERIFY(f.window->maskView().isEmpty());
    // The second object's texture was readable, so it is still shown.
    QVERIFY(!f.window->textureView()->isEmpty());
    // With no mask shown every mask fact is 0.
    QCOMPARE(f.window->maskInformation(), QStringList({"Ширина: 0", "Высота: 0", "Середина Х: 0", "Середина У: 0"}));
    QVERIFY(!f.fixture.editor.progress.visible);

    // The first object's icon and mask never reach the second's folder.
    f.save();
    QVERIFY(!QFile::exists(missingIcon));
    QCOMPARE(fileBytes(brokenMask), QByteArray("not a bitmap"));
    // Saving writes mask lines for 0x0 and the template's health value, without writing the empty
    // icon or mask: the missing icon stays missing and the broken mask keeps its bytes.
    QCOMPARE(f.settingsLines(kSecond), masLines(0, 0) + QStringList({"[hel]", "zdo=100"}));
}

void TestObjectEditors::closingWithoutSavingDropsChanges()
{
    KindFixture f(kinds::kArmour);
    f.fixture.addObject(kinds::kArmour, kFirst);
    // The icon file's bytes before editing, compared after the editor closes unsaved.
    const QByteArray iconBefore = fileBytes(f.file(kFirst, names::kObjectIcon));
    f.open(kFirst);
    const QImage shownIcon = f.window->iconView().picture();
    f.load(kIcon, f.pickPicture("иконка.bmp", Pattern(16, 16, 9)));
    SetValues(*f.window, {"1"});
    f.window->notes().setPlainText("черновик");
    f.window->close();

    QCOMPARE(fileBytes(f.file(kFirst, names::kObjectIcon)), iconBefore);
    f.open(kFirst);
    QVERIFY(SamePixels(f.window->iconView().picture(), shownIcon));
    // The armour value typed as 1 is gone; the template's 100 is shown again.
    QCOMPARE(ShownValues(*f.window), QStringList({"100"}));
    QVERIFY(f.window->notes().text() != "черновик");
}

void TestObjectEditors::savedIconReachesPlacedCopies_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("card") << kinds::kCard;
    QTest::newRow("armour") << kinds::kArmour;
    QTest::newRow("light") << kinds::kLight;
}

void TestObjectEditors::savedIconReachesPlacedCopies()
{
    QFETCH(QString, kind);
    KindFixture f(kind);
    f.fixture.addObject(kind, kFirst);
    f.fixture.addObject(kind, kSecond);
    const auto old = std::make_shared<const QImage>(Pattern(32, 32, 5));
    MapDocument &map = f.fixture.editor.map;
    // Entries 0 and 2 are copies of the first object, entry 1 of the second, all sharing one
    // picture.
    map.add({0, 0}, "[" + kind + "]" + kFirst, old);
    map.add({64, 0}, "[" + kind + "]" + kSecond, old);
    map.add({128, 0}, "[" + kind + "]" + kFirst, old);

    f.open(kFirst);
    f.load(kIcon, f.pickPicture("иконка.bmp", Pattern(20, 12, 6)));
    f.save();
    // Both copies of the saved object now carry the 20x12 icon.
    QCOMPARE(map.entry(0).size(), QSize(20, 12));
    QCOMPARE(map.entry(2).size(), QSize(20, 12));
    // The other object's copy still holds the very same shared picture.
    QCOMPARE(map.entry(1).picture, old);
    QVERIFY(!f.fixture.editor.progress.visible);
}

void TestObjectEditors::textureLoadCancelAndExport()
{
    KindFixture f(kinds::kWeapon);
    f.fixture.addObject(kinds::kWeapon, kFirst);
    const QByteArray textureBefore = fileBytes(f.file(kFirst, names::kObjectTexture));
    f.open(kFirst);
    const QImage shown = f.window->textureView()->picture();
    QVERIFY(!shown.isNull());

    // An empty answer cancels the load, so the shown texture is unchanged.
    f.load("Текстура", QString());
    QVERIFY(SamePixels(f.window->textureView()->picture(), shown));
    QVERIFY(f.asked().last().startsWith("openpicture:Common Graphic Files|"));

    const QString exported = f.scratch.filePath("копия.bmp");
    f.fixture.editor.dialogs.fileAnswers.push_back(exported);
    // Save in the texture group exports the shown picture to the chosen path.
    f.click("Текстура", "Сохранить");
    QVERIFY(f.asked().last().startsWith("savepicture:"));
    QFile exportedFile(exported);
    QVERIFY(exportedFile.open(QIODevice::ReadOnly));
    // A file starting with "BM" is a bitmap.
    QCOMPARE(exportedFile.read(2), QByteArray("BM"));
    // A bitmap keeps the colours, not the transparency.
    QCOMPARE(ReadPicture(exported).convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
    // Exporting leaves the object's own texture file as it was.
    QCOMPARE(fileBytes(f.file(kFirst, names::kObjectTexture)), textureBefore);
    QCOMPARE(f.asked().filter("message:"), QStringList());
}

void TestObjectEditors::soundFoundByTheExtensionOrder()
{
    KindFixture f(kinds::kHealth);
    const QString folder = f.fixture.addObject(kinds::kHealth, kFirst);
    // Three sound files with the same base name differ only in extension.
    for (const QString name : {"Звук.mp3", "Звук.wma", "Звук.wav"})
        WriteFileBytes(JoinPath(folder, name), SineWave(330, 100));

    f.open(kFirst);
    // The .wma file is chosen over .mp3 and .wav, so the extension order, not the alphabet,
    // decides; pendingFile is empty because nothing was loaded.
    QCOMPARE(f.window->sound()->currentFile(), JoinPath(folder, "Звук.wma"));
    QCOMPARE(f.window->sound()->pendingFile(), QString());
    f.click(kSoundGroup, "Проиграть");
    f.click(kSoundGroup, "Стоп");
    QCOMPARE(f.asked().filter("message:"), QStringList());
}

// Rows give the sound group's caption and the filter its load dialog asks with; the card and
// weapon rows expect an empty filter.
void TestObjectEditors::soundDialogFilters_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("filter");
    const QString supported = QStringLiteral("Поддерживаемые форматы|*.mp3;*.wav;*.wave;*.mid;*.midi;*.wma");
    namespace k = kinds;
    QTest::newRow("health") << k::kHealth << "Звук при поднятии:" << supported;
    QTest::newRow("card: every file") << k::kCard << "Звук при поднятии:" << "";
    QTest::newRow("weapon: every file") << k::kWeapon << "Звук при поднятии:" << "";
    QTest::newRow("ammo") << k::kAmmo << "Звук при поднятии:" << supported;
    QTest::newRow("armour") << k::kArmour << "Звук при поднятии:" << supported;
    QTest::newRow("door") << k::kDoor << "Открытие/закрытие:" << supported;
}

void TestObjectEditors::soundDialogFilters()
{
    QFETCH(QString, kind);
    QFETCH(QString, group);
    QFETCH(QString, filter);
    KindFixture f(kind);
    f.fixture.addObject(kind, kFirst);
    f.open(kFirst);
    f.asked().clear();

    f.load(group, QString());
    // Exactly one dialog is asked; after the cancel nothing is staged and the slot has no current
    // file.
    QCOMPARE(f.asked(), QStringList({"open:" + filter}));
    QCOMPARE(f.stagedFiles(), QStringList());
    QCOMPARE(f.window->sound()->currentFile(), QString());
}

QTEST_MAIN(TestObjectEditors)
#include "tst_object_editors.moc"
