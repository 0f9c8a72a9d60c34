/*
 * Builds one weapon's page: two picture groups, a shot sound, a use check box and three number
 * fields, with first values taken from a per-weapon table. The number fields are registered with
 * the shared NumberFields, which handles their reading and writing. The page itself reads and
 * writes only the pictures, the sound and the use flag. readFiles() reports failures through
 * OpeningFailures. writeFiles() skips pictures that were left empty.
 */
#include "editors/weapon_page.h"

#include "core/media/sound_slot.h"
#include "core/objects/picture_file.h"
#include "core/objects/player_keys.h"
#include "core/objects/setting_field.h"
#include "core/project/editor_context.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "editors/editor_layout.h"
#include "editors/media_groups.h"
#include "editors/number_fields.h"
#include "editors/opening_failures.h"
#include "widgets/picture_view.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vornik {

namespace {

// The pictures are the game's full screen, shown here at a quarter of their size.
constexpr QSize kPictureArea(240, 180);
// Both pictures are read and written in this format under the names names::weaponPicture gives,
// the second argument choosing idle or firing.
constexpr const char *kPictureFormat = "PNG";
constexpr int kIdlePicture = 1;
constexpr int kFiringPicture = 2;

struct NumberSetting {
    QString caption;
    QString key;
};

// The order here is the order of each design row's numbers and of m_numberFields.
const std::array<NumberSetting, 3> kNumbers = {{
    {QStringLiteral("Урон от оружия:"), player_keys::kDamage},
    {QStringLiteral("Максимально патронов:"), player_keys::kRounds},
    {QStringLiteral("Перерыв между выстрелами:"), player_keys::kPause},
}};

// What each page shows before the first opening: damage, cartridges, pause, and the use flag.
struct DesignValues {
    std::array<const char *, 3> numbers;
    bool used;
};

// Indexed by weapon number minus one, so row 1 is weapon 1: 30 damage, 32 cartridges, pause 10, in
// use. Only the first three weapons start ticked.
const std::array<DesignValues, names::kWeaponCount> kDesignValues = {{
    {{"30", "32", "10"}, true},
    {{"10", "200", "25"}, true},
    {{"15", "160", "22"}, true},
    {{"20", "120", "20"}, false},
    {{"25", "90", "18"}, false},
    {{"30", "300", "16"}, false},
    {{"35", "170", "12"}, false},
    {{"50", "1200", "9"}, false},
    {{"120", "50", "50"}, false},
}};

// The flag is built from player_keys::kWeaponFlags and the weapon's number, so each page addresses
// its own entry; the label also becomes the check box text.
SettingField UseSetting(int number)
{
    return CheckSetting(QStringLiteral("Использовать это оружие"), player_keys::kWeaponFlags, QString::number(number));
}

} // namespace

WeaponPage::WeaponPage(int number, EditorContext &context, const QString &stagingFolder, NumberFields &numbers,
                       std::unique_ptr<MediaPlayer> player, std::function<QString()> objectFolder, QWidget *parent)
    : QWidget(parent), m_number(number)
{
    // at() throws std::out_of_range for a number outside 1 to names::kWeaponCount, before any
    // widget is made.
    const DesignValues &design = kDesignValues.at(number - 1);
    // The sound's file name comes from the weapon number; a picked sound is held in the staging
    // folder until commit.
    m_sound = std::make_unique<SoundSlot>(names::weaponSound(number), stagingFolder, std::move(player));
    auto *layout = new QGridLayout(this);

    const PictureGroup idle =
        MakeTextureGroup(QStringLiteral("Оружие не задействовано (без анимации) 640*480"), kPictureArea, context, this);
    const PictureGroup firing =
        MakeTextureGroup(QStringLiteral("Оружие стреляет (без анимации) 640*480"), kPictureArea, context, this);
    m_idle = idle.view;
    m_firing = firing.view;
    layout->addWidget(idle.group, 0, 0);
    layout->addWidget(firing.group, 0, 1);

    auto *side = new QVBoxLayout;
    side->addWidget(MakeSoundGroup(QStringLiteral("Звук выстрела пуль:"), *m_sound, context, kSupportedSoundsFilter, this,
                                   std::move(objectFolder)));
    // The check box shows the design value until readUse replaces it with the file's flag.
    m_use = new QCheckBox(UseSetting(number).label, this);
    m_use->setChecked(design.used);
    side->addWidget(m_use);
    side->addStretch();
    layout->addLayout(side, 0, 2);

    auto *numberRow = new QHBoxLayout;
    const QString section = player_keys::weaponSection(number);
    // For weapon 2 this makes fields with 10, 200 and 25 as their defaults, stored in the weapon's
    // own section under the three keys.
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        const SettingField field =
            TextSetting(kNumbers[i].caption, section, kNumbers[i].key, QString::fromLatin1(design.numbers[i]));
        auto *group = new QGroupBox(kNumbers[i].caption, this);
        auto *groupLayout = new QVBoxLayout(group);
        // The field is made and owned through NumberFields, tagged with this page's caption; the
        // page keeps only the pointer for its accessor.
        m_numberFields[i] = numbers.add(field, caption(), group);
        groupLayout->addWidget(m_numberFields[i]);
        numberRow->addWidget(group);
    }
    layout->addLayout(numberRow, 1, 0, 1, 3);
}

WeaponPage::~WeaponPage() = default;

QString WeaponPage::caption() const
{
    return QStringLiteral("Оружие ") + QString::number(m_number);
}

void WeaponPage::readFiles(const QString &objectFolder, OpeningFailures &failures)
{
    // Each read that fails is recorded by failures, and the remaining reads still go ahead.
    failures.readPicture(*m_idle, JoinPath(objectFolder, names::weaponPicture(m_number, kIdlePicture)), kPictureFormat);
    failures.readPicture(*m_firing, JoinPath(objectFolder, names::weaponPicture(m_number, kFiringPicture)), kPictureFormat);
    // The sound open runs inside attempt, so its failure is recorded like a picture's and does not
    // stop the opening.
    failures.attempt([this, &objectFolder] { m_sound->open(objectFolder); });
}

void WeaponPage::writeFiles(const QString &objectFolder) const
{
    // A picture that could not be read at opening is not written: the file keeps what it holds.
    if (!m_idle->isEmpty())
        WritePicture(m_idle->picture(), JoinPath(objectFolder, names::weaponPicture(m_number, kIdlePicture)), kPictureFormat);
    if (!m_firing->isEmpty())
        WritePicture(m_firing->picture(), JoinPath(objectFolder, names::weaponPicture(m_number, kFiringPicture)),
                     kPictureFormat);
    // The sound is committed whatever became of the pictures.
    m_sound->commit(objectFolder);
}

void WeaponPage::readUse(const IniFile &settings)
{
    // A missing entry reads as 0, so the box is left unticked; any value other than 1 also unticks
    // it.
    m_use->setChecked(ReadSettingNumber(settings, UseSetting(m_number), 0) == 1);
}

void WeaponPage::writeUse(const IniFile &settings) const
{
    // Written back as exactly 1 or 0, the two values readUse tells apart.
    WriteSettingNumber(settings, UseSetting(m_number), m_use->isChecked() ? 1 : 0);
}

} // namespace vornik
