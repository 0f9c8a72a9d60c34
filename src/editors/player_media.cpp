/*
 * Gives the player editor its pages: one tab control holding a global page with health, armour and
 * two sounds, a page per weapon, and a screen page with icons and the damage picture. Reading runs
 * every file through one OpeningFailures, so a broken file is skipped and all failures are thrown
 * together at the end, after which clear empties the views that failed. Writing is split into
 * writeFiles and writeSettings, and the sound slots are walked together for rewinding and closing.
 * The object folder is kept from the last read and handed to groups as a lambda, so their delete
 * buttons act on it.
 */
#include "editors/player_media.h"

#include "core/interaction/progress.h"
#include "core/media/sound_slot.h"
#include "core/objects/picture_file.h"
#include "core/objects/player_keys.h"
#include "core/objects/setting_field.h"
#include "core/project/editor_context.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "editors/editor_layout.h"
#include "editors/editor_services.h"
#include "editors/media_groups.h"
#include "editors/screen_icons.h"
#include "editors/weapon_page.h"
#include "widgets/picture_view.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vornik {

namespace {

const QString kGlobalPage = QStringLiteral("Глобальные");
const QString kScreenPage = QStringLiteral("Экран");
constexpr QSize kDamageTextureArea(240, 180);
// The damage picture is PNG whatever its picture holds.
constexpr const char *kDamageTextureFormat = "PNG";

} // namespace

// Each slot gets its own player from makePlayer and stages picks in the window's staging folder.
PlayerMedia::PlayerMedia(EditorServices &services, const QString &stagingFolder)
    : m_services(services)
    , m_stagingFolder(stagingFolder)
    , m_walk(std::make_unique<SoundSlot>(names::kWalkSound, stagingFolder, services.makePlayer()))
    , m_damage(std::make_unique<SoundSlot>(names::kDamageSound, stagingFolder, services.makePlayer()))
{
}

PlayerMedia::~PlayerMedia() = default;

QList<QWidget *> PlayerMedia::makeGroups(QWidget *parent)
{
    // makeGlobalPage and makeScreenPage parent their pages to m_pages, so it must exist before
    // they run.
    m_pages = new QTabWidget(parent);
    // All eleven page tabs stay in sight; the window takes their width.
    m_pages->setUsesScrollButtons(false);
    m_pages->addTab(makeGlobalPage(), kGlobalPage);
    // Page numbers run from one; m_weapons has nine entries, so names::kWeaponCount may not pass
    // nine.
    for (int number = 1; number <= names::kWeaponCount; ++number) {
        auto *page = new WeaponPage(number, m_services.context, m_stagingFolder, m_numbers, m_services.makePlayer(),
                                    [this] { return m_objectFolder; }, m_pages);
        m_weapons[number - 1] = page;
        m_pages->addTab(page, page->caption());
    }
    m_pages->addTab(makeScreenPage(), kScreenPage);
    // Only the tab control goes back to the frame; every other group lives on its pages.
    return {m_pages};
}

QWidget *PlayerMedia::makeGlobalPage()
{
    auto *page = new QWidget(m_pages);
    // Kept so frameGroupsPage can hand this layout out.
    m_globalLayout = new QVBoxLayout(page);
    auto *layout = new QHBoxLayout;
    m_globalLayout->addLayout(layout);
    auto *numbers = new QGroupBox(QStringLiteral("Настройка"), page);
    auto *form = new QFormLayout(numbers);
    const SettingField health = TextSetting(QStringLiteral("Здоровье"), player_keys::kSection, player_keys::kHealth, QStringLiteral("100"));
    const SettingField armour = TextSetting(QStringLiteral("Броня"), player_keys::kSection, player_keys::kArmour, QStringLiteral("0"));
    // m_numbers keeps both fields with their page name for reading, checking and writing.
    m_health = m_numbers.add(health, kGlobalPage, numbers);
    m_armour = m_numbers.add(armour, kGlobalPage, numbers);
    form->addRow(health.label, m_health);
    form->addRow(armour.label, m_armour);
    layout->addWidget(numbers, 0, Qt::AlignTop);
    EditorContext &context = m_services.context;
    const auto objectFolder = [this] { return m_objectFolder; };
    layout->addWidget(MakeSoundGroup(QStringLiteral("Звук ходьбы игрока:"), *m_walk, context, kSupportedSoundsFilter,
                                     page, objectFolder),
                      0, Qt::AlignTop);
    layout->addWidget(MakeSoundGroup(QStringLiteral("Звук урона игрока:"), *m_damage, context, kSupportedSoundsFilter,
                                     page, objectFolder),
                      0, Qt::AlignTop);
    layout->addStretch();
    return page;
}

QWidget *PlayerMedia::makeScreenPage()
{
    auto *page = new QWidget(m_pages);
    auto *layout = new QGridLayout(page);
    m_screenIcons = std::make_unique<ScreenIcons>(m_services.context, m_services.editIcon, page);
    const QList<QWidget *> &icons = m_screenIcons->groups();
    constexpr int kIconColumns = 2;
    // With two columns, five icons fill cells (0,0), (0,1), (1,0), (1,1) and (2,0).
    for (int i = 0; i < icons.size(); ++i)
        layout->addWidget(icons[i], i / kIconColumns, i % kIconColumns);
    const PictureGroup damage =
        MakeTextureGroup(QStringLiteral("Текстура при уроне 640*480"), kDamageTextureArea, m_services.context, page);
    m_damageTexture = damage.view;
    // Rounds up: five icons give (5 + 1) / 2 = 3 rows, so the damage picture spans rows 0 to 2 in
    // the third column.
    const int iconRows = (int(icons.size()) + kIconColumns - 1) / kIconColumns;
    layout->addWidget(damage.group, 0, kIconColumns, iconRows, 1, Qt::AlignTop);
    // The empty row under the icons takes all spare height, keeping the groups at the top.
    layout->setRowStretch(iconRows, 1);
    return page;
}

QList<SoundSlot *> PlayerMedia::soundSlots() const
{
    // Walk and damage first, then each weapon page's sound in page order.
    QList<SoundSlot *> all = {m_walk.get(), m_damage.get()};
    for (const WeaponPage *page : m_weapons)
        all << &page->sound();
    return all;
}

void PlayerMedia::read(const QString &objectFolder, const IniFile &settings)
{
    Progress &progress = m_services.context.progress;
    // Set before anything is read, so the delete buttons of all groups act on this folder.
    m_objectFolder = objectFolder;
    m_failures.reset();
    // Each opening starts on the first page.
    m_pages->setCurrentIndex(0);
    progress.setText(QStringLiteral("Загрузка: Глобальные настройки..."));
    m_screenIcons->readFiles(objectFolder, m_failures);
    // A sound that cannot be opened only adds its message; the others still open.
    m_failures.attempt([&] { m_walk->open(objectFolder); });
    m_failures.attempt([&] { m_damage->open(objectFolder); });
    m_numbers.read(settings);
    m_failures.readPicture(*m_damageTexture, JoinPath(objectFolder, names::kDamageOverlay), kDamageTextureFormat);
    progress.setText(QStringLiteral("Загрузка: Настройка управления..."));
    for (WeaponPage *page : m_weapons) {
        progress.setText(QStringLiteral("Загрузка: Оружие %1...").arg(page->number()));
        page->readFiles(objectFolder, m_failures);
    }
    for (WeaponPage *page : m_weapons)
        page->readUse(settings);
    m_screenIcons->readColours(settings);
    // Throws once with every failure, one per line, after all parts were tried; nothing read
    // before is undone.
    m_failures.report();
}

void PlayerMedia::clear()
{
    // Empties only the views whose pictures failed in the last read.
    m_failures.clearViews();
}

void PlayerMedia::check() const
{
    m_numbers.check();
}

void PlayerMedia::writeFiles(const QString &objectFolder)
{
    Progress &progress = m_services.context.progress;
    progress.setText(QStringLiteral("Сохранение: Глобальные"));
    m_screenIcons->writeFiles(objectFolder);
    m_walk->commit(objectFolder);
    m_damage->commit(objectFolder);
    // A picture that could not be read at opening is not written: the file keeps what it holds.
    if (!m_damageTexture->isEmpty())
        WritePicture(m_damageTexture->picture(), JoinPath(objectFolder, names::kDamageOverlay), kDamageTextureFormat);
    progress.setText(QStringLiteral("Сохранение: Управление"));
    for (const WeaponPage *page : m_weapons) {
        progress.setText(QStringLiteral("Сохранение: Оружие %1").arg(page->number()));
        page->writeFiles(objectFolder);
    }
}

void PlayerMedia::writeSettings(const IniFile &settings)
{
    // Settings go in the same order they were read: numbers, weapon use, colours.
    m_numbers.write(settings);
    for (const WeaponPage *page : m_weapons)
        page->writeUse(settings);
    m_screenIcons->writeColours(settings);
}

void PlayerMedia::rewind()
{
    m_services.context.progress.setText(QStringLiteral("Остановка проигрывания звуков"));
    for (SoundSlot *slot : soundSlots())
        slot->rewind();
}

void PlayerMedia::close()
{
    for (SoundSlot *slot : soundSlots())
        slot->close();
}

} // namespace vornik
