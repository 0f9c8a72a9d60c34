// The player's editor over a project made from the templates: the template player as shown, every
// file and key it writes back, what it shows again, its refusal of numbers that are not whole,
// and its eleven sound slots.

#include "core/catalogue/kinds.h"
#include "core/error/messages.h"
#include "core/media/sound_slot.h"
#include "core/objects/picture_file.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "editors/player_editor.h"
#include "editors/player_media.h"
#include "editors/screen_icons.h"
#include "editors/weapon_page.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

// Two player names, each added as its own object; several tests open one and then the other to
// check that nothing shown for the first player stays on screen for the second.
const QString kFirst = QStringLiteral("Герой");
const QString kSecond = QStringLiteral("Напарник");

// The numbers of one weapon page as the settings file keeps them.
struct Weapon {
    // Kept as text rather than as numbers, because the fields show whatever the settings file
    // holds, including text that is not a number (see storedValuesAsRead).
    QString damage;
    QString rounds;
    QString pause;
    // Written as 1 or 0 in the shared [Weapon] section, not in the weapon's own section.
    bool used;
};

using Weapons = std::array<Weapon, 9>;

// The nine weapon pages a newly added player starts with. Index 0 is page "Оружие 1", and only the
// first three are ticked as used.
const Weapons kTemplateWeapons = {{{"30", "32", "10", true},
                                   {"10", "200", "25", true},
                                   {"15", "160", "22", true},
                                   {"20", "120", "20", false},
                                   {"25", "90", "18", false},
                                   {"30", "300", "16", false},
                                   {"35", "170", "12", false},
                                   {"50", "1200", "9", false},
                                   {"120", "50", "50", false}}};

// What the player's settings file holds: the mask, the player, the weapons, their use, the colours.
struct PlayerSettings {
    // Only the size enters the expected lines; the mask's pixels are compared separately.
    QSize mask;
    QString health;
    QString armour;
    Weapons weapons;
    // Indexes into the five colour lists of the screen icons, counted in TextColourNames order, so
    // 0 is "Белый" and 5 is "Черный".
    std::array<int, 5> colours;
};

// Builds the settings file line for line, in the order the editor writes it, so a comparison with
// settingsLines also checks section order and key spelling. For a 33 by 17 mask it gives wid=33,
// hei=17, xse=16 and yse=8, because the midpoints use integer division.
QStringList Lines(const PlayerSettings &settings)
{
    const QSize &mask = settings.mask;
    QStringList lines = {"[mas]",
                         "wid=" + QString::number(mask.width()),
                         "hei=" + QString::number(mask.height()),
                         "xse=" + QString::number(mask.width() / 2),
                         "yse=" + QString::number(mask.height() / 2),
                         "[dan]",
                         "zdo=" + settings.health,
                         "bro=" + settings.armour};
    // Sections are numbered from 1 while the array starts at 0, so section [Weapon4] holds
    // weapons[3].
    for (int n = 1; n <= 9; ++n) {
        const Weapon &weapon = settings.weapons[n - 1];
        lines << QString("[Weapon%1]").arg(n) << "Health=" + weapon.damage << "Max=" + weapon.rounds
              << "Timer=" + weapon.pause;
    }
    // The use flags of all nine weapons go in this one section, keyed by weapon number, after
    // every weapon section.
    lines << "[Weapon]";
    for (int n = 1; n <= 9; ++n)
        lines << QString("%1=%2").arg(n).arg(settings.weapons[n - 1].used ? 1 : 0);
    lines << "[font]";
    // Colour keys are numbered color1 to color5, from the first to the fifth icon's list.
    for (int i = 1; i <= 5; ++i)
        lines << QString("color%1=%2").arg(i).arg(settings.colours[i - 1]);
    return lines;
}

// Group box captions; the Group and Button helpers find widgets by these, so they must match the
// editor's text exactly.
const QString kWalkGroup = QStringLiteral("Звук ходьбы игрока:");
const QString kDamageGroup = QStringLiteral("Звук урона игрока:");
const QString kShotGroup = QStringLiteral("Звук выстрела пуль:");
const QString kDamageTextureGroup = QStringLiteral("Текстура при уроне 640*480");
const QString kIdleGroup = QStringLiteral("Оружие не задействовано (без анимации) 640*480");

// The player's editor over a project; the scratch folder holds the files the user picks.
struct PlayerFixture : EditorDriver {
    // Makes the driver create the editor for the player kind; window then points at that editor.
    PlayerFixture() : EditorDriver(kinds::kPlayer) {}

    // The cast relies on the driver's window being the player's editor, which the kind passed in
    // the constructor selects.
    TP_Player &player() const { return static_cast<TP_Player &>(*window); }
    // The player-specific part of the window: the tab pages, the number fields, the pictures and
    // the sound slots.
    PlayerMedia &media() const { return player().player(); }
    // Returns the new object's folder, which later tests use to place files directly.
    QString add(const QString &name) { return fixture.addObject(kinds::kPlayer, name); }

    using EditorDriver::click;
    using EditorDriver::load;
    // A click on a button of a group on the page shown.
    void click(QWidget &page, const QString &group, const QString &text) const
    {
        // Brings the page to the front before the lookup, so the click lands on a shown page, as a
        // user's would.
        media().pages().setCurrentWidget(&page);
        QPushButton *button = Button(page, group, text);
        // On failure QVERIFY2 returns from this helper only, but the failure is still recorded
        // against the running test.
        QVERIFY2(button != nullptr, qPrintable(group + " / " + text));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void load(QWidget &page, const QString &group, const QString &path)
    {
        // The answer is queued before the click because the file dialog is asked during the click
        // itself.
        fixture.editor.dialogs.fileAnswers.push_back(path);
        click(page, group, QStringLiteral("Загрузить"));
    }
    // Page 0 is "Глобальные"; windowBeforeAndAtOpening checks the tab order this relies on.
    QWidget &globalPage() const { return *media().pages().widget(0); }
    // Page 10 is the last tab, "Экран".
    QWidget &screenPage() const { return *media().pages().widget(10); }

    // Sorted by name; a .wma file does not match these patterns, so it is never listed.
    QStringList objectSounds(const QString &name) const
    {
        return QDir(ObjectFolderPath(fixture.editor.project.projectFolder, name))
            .entryList({"*.wav", "*.WAV", "*.mp3"}, QDir::Files, QDir::Name);
    }
    // Reads the window back into the same shape as the file, so Lines can compare what is shown
    // with what is written; the mask comes from the mask view's picture size.
    PlayerSettings shown() const
    {
        PlayerSettings settings{window->maskView().picture().size(), media().healthField().text(),
                                media().armourField().text(), {}, {}};
        for (int n = 1; n <= 9; ++n) {
            const WeaponPage &page = media().weapon(n);
            // Field 0 is damage, 1 is cartridges and 2 is the pause, matching the captions in
            // numbersMustBeWhole_data.
            settings.weapons[n - 1] = {page.numberFields()[0]->text(), page.numberFields()[1]->text(),
                                       page.numberFields()[2]->text(), page.useBox().isChecked()};
        }
        for (int i = 0; i < 5; ++i)
            settings.colours[i] = media().screenIcons().icon(i).colours->currentIndex();
        return settings;
    }
    // Types values into the fields without saving; the mask is left alone, since it only changes
    // by loading a picture.
    void show(const PlayerSettings &settings) const
    {
        media().healthField().setText(settings.health);
        media().armourField().setText(settings.armour);
        for (int n = 1; n <= 9; ++n) {
            const WeaponPage &page = media().weapon(n);
            const Weapon &weapon = settings.weapons[n - 1];
            page.numberFields()[0]->setText(weapon.damage);
            page.numberFields()[1]->setText(weapon.rounds);
            page.numberFields()[2]->setText(weapon.pause);
            page.useBox().setChecked(weapon.used);
        }
        for (int i = 0; i < 5; ++i)
            media().screenIcons().icon(i).colours->setCurrentIndex(settings.colours[i]);
    }
};

// Template values: health 100, armour 0, the weapons above and white for every colour. The mask
// size is passed in because the template's mask is read from the view.
PlayerSettings TemplateSettings(QSize mask)
{
    return {mask, "100", "0", kTemplateWeapons, {0, 0, 0, 0, 0}};
}

} // namespace

class TestPlayerEditor : public QObject {
    Q_OBJECT

private slots:
    void windowBeforeAndAtOpening();
    void frameGroupsOnTheGlobalPage_data();
    void frameGroupsOnTheGlobalPage();
    void saveWritesEverythingAndReopeningShowsIt();
    void progressTextsOfOpenAndSave();
    void numbersMustBeWhole_data();
    void numbersMustBeWhole();
    void wholeNumbersNormalised();
    void storedValuesAsRead_data();
    void storedValuesAsRead();
    void colourListColoursItsSample_data();
    void colourListColoursItsSample();
    void screenIconsShowTheirKeyColourTransparent();
    void unreadPictureEmptiesOnlyItsView();
    void soundsFoundAndRemovedPerSlot();
    void closingWithoutSavingLeavesNothingStaged();
};

// Checks the window's fixed shape, its eleven tabs, the template values shown before any object is
// opened, and the state after opening and closing one player.
void TestPlayerEditor::windowBeforeAndAtOpening()
{
    PlayerFixture f;
    ObjectEditor &window = *f.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Настройка игрока:"));
    QVERIFY(window.windowFlags().testFlag(Qt::Tool));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    // The window fits a screen of 1024 by 768 with room for its frame and title bar.
    QVERIFY2(window.width() <= 1010 && window.height() <= 735,
             qPrintable(QString("%1 x %2").arg(window.width()).arg(window.height())));
    QStringList pages;
    for (int i = 0; i < f.media().pages().count(); ++i)
        pages << f.media().pages().tabText(i);
    QCOMPARE(pages, QStringList({"Глобальные", "Оружие 1", "Оружие 2", "Оружие 3", "Оружие 4", "Оружие 5", "Оружие 6",
                                 "Оружие 7", "Оружие 8", "Оружие 9", "Экран"}));
    QCOMPARE(window.notes().text(), QStringLiteral("Любая ваша информация о игроке"));
    QCOMPARE(window.textureView(), nullptr);
    QCOMPARE(window.sound(), nullptr);
    QVERIFY(Group(window, "Иконка") != nullptr);
    for (const QString caption : {"Иконка Здоровья (32*32)", "Иконка Брони (32*32)", "Иконка Патронов (32*32)",
                                  "Иконка Прицела (32*32)", "Иконка Доступ (32*32)"}) {
        QGroupBox *group = Group(f.screenPage(), caption);
        QVERIFY2(group != nullptr, qPrintable(caption));
        QCOMPARE(group->findChild<QComboBox *>()->isEditable(), false);
        QCOMPARE(group->findChild<QLabel *>()->text(), QStringLiteral("Пример :100"));
    }
    // Before the first opening the fields show the template's values.
    QCOMPARE(Lines(f.shown()).mid(5), Lines(TemplateSettings(window.maskView().picture().size())).mid(5));
    // Six names, indexes 0 to 5; index 0 is the white that TemplateSettings uses for every colour.
    QCOMPARE(TextColourNames(), QStringList({"Белый", "Красный", "Малиновый", "Зеленый", "Синий", "Черный"}));

    f.add(kFirst);
    // Another tab is shown first so that the check below proves opening returns to page 0.
    f.media().pages().setCurrentIndex(4);
    // Cleared so that the contains check sees only this opening's calls.
    f.fixture.editor.progress.calls.clear();
    f.open(kFirst);
    QCOMPARE(window.windowTitle(), "Настройка игрока: " + kFirst);
    // The object tree stays disabled while the editor is open, and is enabled again once it
    // closes.
    QVERIFY(!f.fixture.objectTree.isEnabled());
    QCOMPARE(f.media().pages().currentIndex(), 0);
    QVERIFY(f.fixture.editor.progress.calls.contains("text:Загрузка: Оружие 9..."));
    QVERIFY(!f.fixture.editor.progress.visible);
    QCOMPARE(f.messages(), QStringList());
    const QSize mask = window.maskView().picture().size();
    QCOMPARE(Lines(f.shown()), Lines(TemplateSettings(mask)));
    // Adding the object has already written the template's settings file, so the file matches
    // before any save.
    QCOMPARE(f.settingsLines(kFirst), Lines(TemplateSettings(mask)));
    QVERIFY(!window.iconView().isEmpty());
    QVERIFY(!f.media().damageTexture().isEmpty());
    for (int i = 0; i < ScreenIcons::kCount; ++i)
        QVERIFY(!f.media().screenIcons().icon(i).view->isEmpty());
    for (int n = 1; n <= 9; ++n) {
        QVERIFY(!f.media().weapon(n).idleView().isEmpty());
        QVERIFY(!f.media().weapon(n).firingView().isEmpty());
        QCOMPARE(f.media().weapon(n).sound().currentFile(), QString());
    }
    window.close();
    QVERIFY(f.fixture.objectTree.isEnabled());
}

// One row for each group that every object editor has.
void TestPlayerEditor::frameGroupsOnTheGlobalPage_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("icon") << "Иконка";
    QTest::newRow("mask") << "Маска (для определения столкновений):";
    QTest::newRow("notes") << "Личный блокнот:";
}

// The groups every editor has belong to the page "Глобальные": another page hides them.
void TestPlayerEditor::frameGroupsOnTheGlobalPage()
{
    QFETCH(QString, caption);
    PlayerFixture f;
    QGroupBox *group = Group(*f.window, caption);
    QVERIFY(group != nullptr);
    QVERIFY(f.globalPage().isAncestorOf(group));
    // The window must be shown, since isVisible is false for every widget of a hidden window.
    f.window->show();
    QVERIFY(group->isVisible());
    // Runs over pages 1 to 10, which are all the tabs except "Глобальные".
    for (int page = 1; page < f.media().pages().count(); ++page) {
        f.media().pages().setCurrentIndex(page);
        QVERIFY2(!group->isVisible(), qPrintable(f.media().pages().tabText(page)));
    }
}

// Changes one thing of each kind, saves, and then reopens through another player to check that
// everything was written and is read back.
void TestPlayerEditor::saveWritesEverythingAndReopeningShowsIt()
{
    PlayerFixture f;
    ObjectEditor &window = *f.window;
    f.add(kFirst);
    f.add(kSecond);
    const QImage mask = Pattern(33, 17, 2);
    const QImage armourIcon = Pattern(32, 32, 3);
    const QImage damage = Pattern(64, 48, 4);
    const QImage firing = Pattern(80, 60, 5);

    f.open(kFirst);
    // Kept so that the second player, which was never changed, can be compared with the template.
    const QSize templateMask = window.maskView().picture().size();
    // The mask group lives on the global page, so the window itself is given as the page.
    f.load(window, "Маска (для определения столкновений):", f.pickPicture("маска.bmp", mask));
    f.load(f.screenPage(), "Иконка Брони (32*32)", f.pickPicture("броня.bmp", armourIcon));
    f.load(f.screenPage(), kDamageTextureGroup, f.pickPicture("урон.jpg", damage));
    f.load(f.media().weapon(6), "Оружие стреляет (без анимации) 640*480", f.pickPicture("выстрел.bmp", firing));
    // Built with 33 by 17 so that the [mas] lines expect the loaded mask: wid=33, hei=17, xse=16,
    // yse=8.
    PlayerSettings changed = TemplateSettings(QSize(33, 17));
    changed.health = "250";
    // A negative number is whole and must be accepted.
    changed.armour = "-5";
    // Index 3 is page "Оружие 4", which is unticked in the template and ticked here.
    changed.weapons[3] = {"44", "1000", "3", true};
    changed.weapons[0].used = false;
    changed.colours = {1, 2, 3, 4, 5};
    f.show(changed);
    window.notes().setPlainText("быстрый\nсильный");
    f.save();

    QCOMPARE(f.messages(), QStringList());
    QVERIFY(!f.fixture.editor.progress.visible);
    QCOMPARE(f.settingsLines(kFirst), Lines(changed));
    QVERIFY(SamePixels(ReadPicture(f.file(kFirst, names::kObjectMask)), mask));
    QVERIFY(SamePixels(ReadPicture(f.file(kFirst, names::kPlayerArmourIcon)), armourIcon));
    // "BM" is the BMP signature, so the armour icon is still written as a BMP.
    QCOMPARE(fileBytes(f.file(kFirst, names::kPlayerArmourIcon)).left(2), QByteArray("BM"));
    // The damage and weapon pictures are PNG whatever they were loaded from.
    QVERIFY(SamePixels(ReadPicture(f.file(kFirst, names::kDamageOverlay), "PNG"),
                       ReadPicture(f.scratch.filePath("урон.jpg"))));
    // The file the firing picture of weapon 6 is written to, checked as PNG even though a BMP was
    // loaded.
    QVERIFY(SamePixels(ReadPicture(f.file(kFirst, names::weaponPicture(6, 2)), "PNG"), firing));
    QCOMPARE(ReadTextLines(f.file(kFirst, names::kObjectNotes)), QStringList({"быстрый", "сильный"}));
    // Saving leaves the window open.
    QVERIFY(window.isVisible());

    // Another player shows its own files, then the first shows what was saved.
    f.open(kSecond);
    QCOMPARE(Lines(f.shown()), Lines(TemplateSettings(templateMask)));
    f.open(kFirst);
    QCOMPARE(Lines(f.shown()), Lines(changed));
    // The midpoints are 33/2 = 16 and 17/2 = 8.
    QCOMPARE(window.maskInformation(), QStringList({"Ширина: 33", "Высота: 17", "Середина Х: 16", "Середина У: 8"}));
    // Icon 4 is the armour icon, as in colourListColoursItsSample_data.
    QVERIFY(SamePixels(f.media().screenIcons().icon(4).view->picture(), armourIcon));
    QVERIFY(SamePixels(f.media().weapon(6).firingView().picture(), firing));
    QCOMPARE(window.notes().lines(), QStringList({"быстрый", "сильный"}));
    QCOMPARE(f.messages(), QStringList());
}

void TestPlayerEditor::progressTextsOfOpenAndSave()
{
    PlayerFixture f;
    f.add(kFirst);
    QStringList &calls = f.fixture.editor.progress.calls;
    // The banner's texts, in the order they were set.
    const auto texts = [&calls] {
        QStringList shown;
        for (const QString &call : calls)
            if (call.startsWith("text:"))
                shown << call.mid(5);
        return shown;
    };
    // Opening reads the global settings and the controls, then weapons 1 to 9 in order.
    QStringList opening = {"Подготовка загрузки...", "Загрузка: Глобальные настройки...", "Загрузка: Настройка управления..."};
    // Saving first stops playing sounds, then writes the global settings and the controls, then
    // each weapon.
    QStringList saving = {"Подготовка сохранения", "Остановка проигрывания звуков", "Сохранение: Глобальные",
                          "Сохранение: Управление"};
    for (int n = 1; n <= 9; ++n) {
        opening << QString("Загрузка: Оружие %1...").arg(n);
        saving << QString("Сохранение: Оружие %1").arg(n);
    }

    // Cleared before each phase so the two lists do not mix.
    calls.clear();
    f.open(kFirst);
    QCOMPARE(texts(), opening);
    calls.clear();
    f.save();
    QCOMPARE(texts(), saving);
    QVERIFY(!f.fixture.editor.progress.visible);
}

// Each row puts one text that is not a whole number into one field; the caption and the page must
// appear in the message.
void TestPlayerEditor::numbersMustBeWhole_data()
{
    QTest::addColumn<int>("weapon");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fieldCaption");
    QTest::addColumn<QString>("page");

    // Weapon 0 is the player's own "Здоровье" (field 0) and "Броня" (field 1).
    QTest::newRow("letters in weapon 4's cartridges") << 4 << 1 << "abc" << "Максимально патронов:" << "Оружие 4";
    QTest::newRow("empty health") << 0 << 0 << "" << "Здоровье" << "Глобальные";
    QTest::newRow("fraction in armour") << 0 << 1 << "1.5" << "Броня" << "Глобальные";
    QTest::newRow("hexadecimal pause") << 9 << 2 << "0x10" << "Перерыв между выстрелами:" << "Оружие 9";
    // 3000000000 is above 2147483647, the largest 32-bit signed int, so it is refused even though
    // it is made only of digits.
    QTest::newRow("beyond 32 bits") << 1 << 0 << "3000000000" << "Урон от оружия:" << "Оружие 1";
    QTest::newRow("two numbers") << 7 << 0 << "1 2" << "Урон от оружия:" << "Оружие 7";
}

void TestPlayerEditor::numbersMustBeWhole()
{
    QFETCH(int, weapon);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, fieldCaption);
    QFETCH(QString, page);
    PlayerFixture f;
    f.add(kFirst);
    f.open(kFirst);
    // Every watched file's bytes are taken before the save, so any partial write shows up as a
    // difference.
    const QString folder = ObjectFolderPath(f.fixture.editor.project.projectFolder, kFirst);
    const QStringList watched = {names::kObjectSettings, names::kObjectNotes, names::kObjectIcon,
                                 names::kPlayerHealthIcon, names::kDamageOverlay, names::weaponPicture(1, 1)};
    std::vector<QByteArray> before;
    for (const QString &name : watched)
        before.push_back(fileBytes(JoinPath(folder, name)));
    // A sound, notes and a valid health value are all pending, so a save that was only partly
    // refused would leave a trace.
    f.load(f.globalPage(), kWalkGroup, f.pickSound("шаги.wav"));
    f.window->notes().setPlainText("не сохранится");
    f.media().healthField().setText("120");
    // Weapon 0 stands for the two player fields; any other weapon takes its field from that
    // weapon's page.
    QLineEdit *edit = weapon == 0 ? (field == 0 ? &f.media().healthField() : &f.media().armourField())
                                  : f.media().weapon(weapon).numberFields()[field];
    edit->setText(text);

    f.save();
    // Exactly one message, whose text comes from notWholeNumber with the caption, the page and the
    // typed text.
    QCOMPARE(f.messages(), QStringList({"message:" + messages::notWholeNumber(fieldCaption, page, text)}));
    // Nothing of the object is written: no file, no key, no sound.
    for (qsizetype i = 0; i < watched.size(); ++i)
        QVERIFY2(fileBytes(JoinPath(folder, watched[i])) == before[std::size_t(i)], qPrintable(watched[i]));
    QCOMPARE(f.objectSounds(kFirst), QStringList());
    // The picked sound stays staged, already renamed to its slot name, so the next save can still
    // use it.
    QCOMPARE(f.media().walkSound().pendingFile(), JoinPath(f.stagingFolder(), "Ходьба.wav"));
    QVERIFY(!f.fixture.editor.progress.visible);

    // Mended, the same save goes through.
    edit->setText("8");
    f.save();
    // Still one message: the list keeps the earlier message and this save adds none.
    QCOMPARE(f.messages().size(), 1);
    QCOMPARE(f.objectSounds(kFirst), QStringList({"Ходьба.wav"}));
    QCOMPARE(ReadTextLines(JoinPath(folder, names::kObjectNotes)), QStringList({"не сохранится"}));
}

// Leading zeros, a plus sign and spaces are dropped when saving: "007" becomes 7, " +12 " becomes
// 12, and "00" becomes 0, while "-3" is kept.
void TestPlayerEditor::wholeNumbersNormalised()
{
    PlayerFixture f;
    f.add(kFirst);
    f.open(kFirst);
    // Starts from what is shown so that every other value stays at the template's.
    PlayerSettings typed = f.shown();
    typed.health = "007";
    typed.armour = " +12 ";
    // Index 8 is page "Оружие 9".
    typed.weapons[8] = {"-3", "0", "00", false};
    f.show(typed);
    f.save();

    PlayerSettings written = typed;
    written.health = "7";
    written.armour = "12";
    written.weapons[8] = {"-3", "0", "0", false};
    QCOMPARE(f.messages(), QStringList());
    QCOMPARE(f.settingsLines(kFirst), Lines(written));
}

// Each row replaces the whole settings file; keys that are absent give empty fields, an unticked
// box or white.
void TestPlayerEditor::storedValuesAsRead_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("health");
    QTest::addColumn<QString>("damage3");
    QTest::addColumn<bool>("used3");
    QTest::addColumn<int>("colour2");

    QTest::newRow("mask section only: empty fields, unticked, white") << QStringList{"[mas]", "wid=1"} << "" << ""
                                                                      << false << 0;
    // Only 1 ticks a weapon; 2 leaves it unticked.
    QTest::newRow("a use flag of 2 is not 1") << QStringList{"[dan]", "zdo=5", "[Weapon]", "3=2"} << "5" << "" << false << 0;
    QTest::newRow("use flag 1, text kept as stored")
        << QStringList{"[Weapon3]", "Health=сто", "[Weapon]", "3=1", "[font]", "color2=4"} << "" << "сто" << true << 4;
    // Nine lies past the last of the six list entries, which run from 0 to 5.
    QTest::newRow("colour outside the list shows white") << QStringList{"[font]", "color2=9"} << "" << "" << false << 0;
    QTest::newRow("colour not a number shows white") << QStringList{"[font]", "color2=синий"} << "" << "" << false << 0;
    // Reading accepts 0x1 and 0x3 for a flag and a colour, while numbersMustBeWhole shows that a
    // hexadecimal field is refused on saving.
    QTest::newRow("hexadecimal flag and colour") << QStringList{"[Weapon]", "3=0x1", "[font]", "color2=0x3"} << "" << ""
                                                 << true << 3;
}

void TestPlayerEditor::storedValuesAsRead()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, health);
    QFETCH(QString, damage3);
    QFETCH(bool, used3);
    QFETCH(int, colour2);
    PlayerFixture f;
    f.add(kFirst);
    f.add(kSecond);
    // The second player shows other values first, so that nothing of it may stay shown.
    f.open(kSecond);
    PlayerSettings other = f.shown();
    // The opposite of each row's expected tick, so a tick left over from this player would fail
    // the check.
    other.weapons[2] = {"1", "2", "3", !used3};
    // Colour 5 differs from every expected colour2 (0, 4 and 3).
    other.colours[1] = 5;
    f.show(other);
    // Written while the first player is closed, so the next opening reads these lines.
    WriteTextLines(f.file(kFirst, names::kObjectSettings), stored);

    f.open(kFirst);
    QCOMPARE(f.media().healthField().text(), health);
    QCOMPARE(f.media().weapon(3).numberFields()[0]->text(), damage3);
    // No row stores a Max key, so the cartridges field is always empty.
    QCOMPARE(f.media().weapon(3).numberFields()[1]->text(), QString());
    QCOMPARE(f.media().weapon(3).useBox().isChecked(), used3);
    QCOMPARE(f.media().screenIcons().icon(1).colours->currentIndex(), colour2);
    QCOMPARE(f.media().screenIcons().icon(1).colours->currentText(), TextColourNames()[colour2]);
    // The template ticks weapon 1, yet no row stores its flag; the box must be unticked, so
    // template values are not used for missing keys.
    QCOMPARE(f.media().weapon(1).useBox().isChecked(), false);
    QCOMPARE(f.messages(), QStringList());
}

// Each row picks an icon and a list index and gives the colour the sample text must take.
void TestPlayerEditor::colourListColoursItsSample_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("health red") << 0 << 1 << QColor(255, 0, 0);
    QTest::newRow("ammunition magenta") << 1 << 2 << QColor(255, 0, 255);
    QTest::newRow("access green") << 2 << 3 << QColor(0, 128, 0);
    QTest::newRow("crosshair blue") << 3 << 4 << QColor(0, 0, 255);
    QTest::newRow("armour black") << 4 << 5 << QColor(0, 0, 0);
    QTest::newRow("back to white") << 4 << 0 << QColor(255, 255, 255);
}

void TestPlayerEditor::colourListColoursItsSample()
{
    QFETCH(int, icon);
    QFETCH(int, index);
    QFETCH(QColor, colour);
    PlayerFixture f;
    const ScreenIcons::Icon &shown = f.media().screenIcons().icon(icon);
    // Set to 5 first so that the last row's index 0 is a real change; QComboBox emits no change
    // when the index is set to the one it already has.
    shown.colours->setCurrentIndex(5);
    shown.colours->setCurrentIndex(index);
    QCOMPARE(shown.sample->palette().color(QPalette::WindowText), colour);
    QVERIFY(shown.sample->font().bold());
    // The sample is bold, 19 pixels high.
    QCOMPARE(shown.sample->font().pixelSize(), 19);
}

// The colour of a screen icon's bottom-left pixel is the one the game leaves out: the page shows
// its background there, and the icon's other colours as they are.
void TestPlayerEditor::screenIconsShowTheirKeyColourTransparent()
{
    PlayerFixture f;
    f.add(kFirst);
    f.open(kFirst);
    // Puts the screen page in front so its icon views have their shown sizes, which the next check
    // compares with the picture.
    f.media().pages().setCurrentWidget(&f.screenPage());
    for (int i = 0; i < ScreenIcons::kCount; ++i) {
        PictureView &view = *f.media().screenIcons().icon(i).view;
        const QImage icon = view.picture();
        QCOMPARE(icon.size(), view.size());
        // The key colour is taken from the bottom-left pixel of each icon.
        const QRgb key = icon.pixel(0, icon.height() - 1);
        QWidget &group = *view.parentWidget();
        const QImage shown = group.grab().toImage();
        // Where the view's top-left corner falls in the grabbed group image.
        const QPoint origin = view.mapTo(&group, QPoint(0, 0));
        int keyPixels = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                // Beside the icon, the group's own background.
                const QRgb background = shown.pixel(origin + QPoint(-2, y));
                const QRgb expected = icon.pixel(x, y) == key ? background : icon.pixel(x, y);
                keyPixels += icon.pixel(x, y) == key;
                QCOMPARE(QColor(shown.pixel(origin + QPoint(x, y))), QColor(expected));
            }
        }
        // Every icon needs both key pixels and other pixels, so both branches of the comparison
        // are exercised.
        QVERIFY(keyPixels > 0 && keyPixels < icon.width() * icon.height());
    }
    f.window->close();
}

void TestPlayerEditor::unreadPictureEmptiesOnlyItsView()
{
    PlayerFixture f;
    f.add(kFirst);
    f.add(kSecond);
    // Weapon 5's idle picture, as the idle view check below shows.
    const QString missing = f.file(kSecond, names::weaponPicture(5, 1));
    QFile::remove(missing);
    // The first player is opened first so its weapon 5 picture is on screen when the second
    // player's picture fails to read.
    f.open(kFirst);

    f.open(kSecond);
    const QStringList messages = f.messages();
    // Exactly one message, naming the missing file; the other pictures still load.
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(names::weaponPicture(5, 1)));
    QVERIFY(f.media().weapon(5).idleView().isEmpty());
    QVERIFY(!f.media().weapon(5).firingView().isEmpty());
    QVERIFY(!f.media().weapon(6).idleView().isEmpty());
    QCOMPARE(Lines(f.shown()), Lines(TemplateSettings(f.window->maskView().picture().size())));

    // The first player's picture never reaches the second's folder; the rest is saved.
    f.media().weapon(5).numberFields()[0]->setText("77");
    f.save();
    // The save adds no message for the missing picture.
    QCOMPARE(f.messages().size(), 1);
    // The first player's picture, once shown, is not written into the second player's folder.
    QVERIFY(!QFile::exists(missing));
    QVERIFY(f.settingsLines(kSecond).contains("Health=77"));
}

void TestPlayerEditor::soundsFoundAndRemovedPerSlot()
{
    PlayerFixture f;
    const QString folder = f.add(kFirst);
    // Two files for the walk slot and two for the damage slot, to see which file each slot shows
    // and what Удалить removes.
    for (const QString name : {"Ходьба.mp3", "Ходьба.wav", "Урон.mp3", "Урон.wma", "Оружие8.wav", "Оружие9.mp3"})
        WriteFileBytes(JoinPath(folder, name), SineWave(330, 100));
    // Kept so the damage sound's removal can be shown to leave the damage picture alone.
    const QByteArray damagePicture = fileBytes(JoinPath(folder, names::kDamageOverlay));

    f.open(kFirst);
    // With both files present, the walk slot shows Ходьба.wav, and the damage slot shows Урон.wma
    // rather than Урон.mp3.
    QCOMPARE(f.media().walkSound().currentFile(), JoinPath(folder, "Ходьба.wav"));
    QCOMPARE(f.media().damageSound().currentFile(), JoinPath(folder, "Урон.wma"));
    QCOMPARE(f.media().weapon(8).sound().currentFile(), JoinPath(folder, "Оружие8.wav"));
    // A page without a sound plays and stops nothing, and says nothing.
    f.click(f.media().weapon(1), kShotGroup, "Проиграть");
    f.click(f.media().weapon(1), kShotGroup, "Стоп");

    // Удалить removes the file from the object folder at once, without a save, and weapon 9's
    // sound is untouched.
    f.click(f.media().weapon(8), kShotGroup, "Удалить");
    QVERIFY(!QFile::exists(JoinPath(folder, "Оружие8.wav")));
    QCOMPARE(f.media().weapon(8).sound().currentFile(), QString());
    QCOMPARE(f.media().weapon(9).sound().currentFile(), JoinPath(folder, "Оружие9.mp3"));
    QVERIFY(QFile::exists(JoinPath(folder, "Оружие9.mp3")));

    // Removes both damage files, not only the one the slot showed.
    f.click(f.globalPage(), kDamageGroup, "Удалить");
    QVERIFY(!QFile::exists(JoinPath(folder, "Урон.mp3")));
    QVERIFY(!QFile::exists(JoinPath(folder, "Урон.wma")));
    QCOMPARE(fileBytes(JoinPath(folder, names::kDamageOverlay)), damagePicture);
    QCOMPARE(f.media().walkSound().currentFile(), JoinPath(folder, "Ходьба.wav"));

    // Removing is done at once: closing without saving does not bring the sounds back.
    f.window->close();
    f.open(kFirst);
    QCOMPARE(f.media().damageSound().currentFile(), QString());
    QCOMPARE(f.media().weapon(8).sound().currentFile(), QString());
    QCOMPARE(f.messages(), QStringList());
}

void TestPlayerEditor::closingWithoutSavingLeavesNothingStaged()
{
    PlayerFixture f;
    const QString folder = f.add(kFirst);
    // A sound already in the folder, which closing must not touch.
    WriteFileBytes(JoinPath(folder, "Оружие9.mp3"), SineWave(330, 100));
    f.open(kFirst);

    // Loading copies each pick into the staging folder under the slot's name: шаги.wav becomes
    // Ходьба.wav and залп.wav becomes Оружие9.wav.
    f.load(f.globalPage(), kWalkGroup, f.pickSound("шаги.wav"));
    f.load(f.media().weapon(9), kShotGroup, f.pickSound("залп.wav"));
    // The second pick for the same slot adds Оружие9.wma next to the staged Оружие9.wav; the list
    // below is sorted by name.
    f.load(f.media().weapon(9), kShotGroup, f.pickSound("залп.wma"));
    QCOMPARE(f.stagedFiles(), QStringList({"Оружие9.wav", "Оружие9.wma", "Ходьба.wav"}));
    // Closing without saving discards every staged file.
    f.window->close();

    QCOMPARE(f.stagedFiles(), QStringList());
    // Nothing staged reaches the folder; only the sound that was already there is left.
    QCOMPARE(f.objectSounds(kFirst), QStringList({"Оружие9.mp3"}));
    QCOMPARE(f.media().walkSound().currentFile(), QString());
    QCOMPARE(f.media().weapon(9).sound().pendingFile(), QString());
    // After closing, the slot shows no file, even though Оружие9.mp3 is still in the folder.
    QCOMPARE(f.media().weapon(9).sound().currentFile(), QString());
    QVERIFY(f.fixture.objectTree.isEnabled());
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT test class is
// declared in this .cpp file.
QTEST_MAIN(TestPlayerEditor)
#include "tst_player_editor.moc"
