/*
 * Builds the player's on-screen icon groups, each with a picture, a sample of the number drawn
 * over it and a colour list. Everything is indexed by the file order of IconFiles, which pairs
 * each icon's caption, file and colour key; only m_groups follows kPageOrder. Pictures are read
 * and written by readFiles and writeFiles, colours by readColours and writeColours as list indices
 * in the colour section.
 */
#include "editors/screen_icons.h"

#include "core/objects/picture_file.h"
#include "core/objects/player_keys.h"
#include "core/objects/setting_field.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "editors/media_groups.h"
#include "editors/opening_failures.h"
#include "widgets/picture_view.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vornik {

namespace {

const QString kSampleText = QStringLiteral("Пример :100");
constexpr int kSamplePixels = 19;

struct ScreenIconFile {
    QString caption;
    QString file;
    QString key;
};

// In the order of the files and of the colour keys.
const std::array<ScreenIconFile, ScreenIcons::kCount> &IconFiles()
{
    // A function-local static, built on first call; colour keys run from one while indices run
    // from zero, so icon i uses colourKey(i + 1).
    static const std::array<ScreenIconFile, ScreenIcons::kCount> files = {{
        {QStringLiteral("Иконка Здоровья (32*32)"), names::kPlayerHealthIcon, player_keys::colourKey(1)},
        {QStringLiteral("Иконка Патронов (32*32)"), names::kPlayerAmmoIcon, player_keys::colourKey(2)},
        {QStringLiteral("Иконка Доступ (32*32)"), names::kPlayerCardIcon, player_keys::colourKey(3)},
        {QStringLiteral("Иконка Прицела (32*32)"), names::kPlayerCrosshairIcon, player_keys::colourKey(4)},
        {QStringLiteral("Иконка Брони (32*32)"), names::kPlayerArmourIcon, player_keys::colourKey(5)},
    }};
    return files;
}

// Health, armour, ammunition, crosshair, access: the order on the page.
constexpr std::array<int, ScreenIcons::kCount> kPageOrder = {0, 4, 1, 3, 2};

SettingField ColourSetting(int index)
{
    // The colour is stored as the index of its name in TextColourNames.
    return ListSetting(QString(), player_keys::kColours, IconFiles().at(index).key, TextColourNames());
}

void ShowColour(QLabel *sample, int index)
{
    QPalette palette = sample->palette();
    // Only the text colour changes, so the grey backing set at construction stays.
    palette.setColor(QPalette::WindowText, TextColour(index));
    sample->setPalette(palette);
}

} // namespace

ScreenIcons::ScreenIcons(EditorContext &context, const std::function<void(PictureView &)> &editIcon, QWidget *parent)
{
    std::array<QWidget *, kCount> groups{};
    for (int i = 0; i < kCount; ++i) {
        const PictureGroup made = MakeIconGroup(IconFiles()[i].caption, context, editIcon, parent);
        Icon &icon = m_icons[i];
        icon.view = made.view;
        icon.view->setKeyColourTransparent(true);
        auto *column = new QVBoxLayout;
        icon.sample = new QLabel(kSampleText, made.group);
        QFont font = icon.sample->font();
        font.setBold(true);
        font.setPixelSize(kSamplePixels);
        icon.sample->setFont(font);
        // The game draws the number over its picture; a dark backing lets every colour show.
        icon.sample->setAutoFillBackground(true);
        QPalette palette = icon.sample->palette();
        palette.setColor(QPalette::Window, QColor(128, 128, 128));
        icon.sample->setPalette(palette);
        // Shows the first colour until readColours sets the list, matching the list's index 0
        // after addItems.
        ShowColour(icon.sample, 0);
        icon.colours = new QComboBox(made.group);
        icon.colours->addItems(TextColourNames());
        column->addWidget(icon.sample);
        column->addWidget(icon.colours);
        column->addStretch();
        made.extra->addLayout(column);
        QLabel *sample = icon.sample;
        // The label is the connection's context, so the connection ends with it; the lambda holds
        // the label pointer, not the Icon.
        QObject::connect(icon.colours, &QComboBox::currentIndexChanged, sample, [sample](int index) { ShowColour(sample, index); });
        groups[i] = made.group;
    }
    // Groups were made in file order; this reorders them for the page, so the second place on the
    // page takes index 4, armour.
    for (int index : kPageOrder)
        m_groups << groups[index];
}

void ScreenIcons::readFiles(const QString &objectFolder, OpeningFailures &failures) const
{
    for (int i = 0; i < kCount; ++i)
        failures.readPicture(*m_icons[i].view, JoinPath(objectFolder, IconFiles()[i].file));
}

void ScreenIcons::writeFiles(const QString &objectFolder) const
{
    for (int i = 0; i < kCount; ++i)
        // A picture that could not be read at opening is not written: the file keeps what it holds.
        if (!m_icons[i].view->isEmpty())
            WritePicture(m_icons[i].view->picture(), JoinPath(objectFolder, IconFiles()[i].file), "BMP");
}

void ScreenIcons::readColours(const IniFile &settings) const
{
    for (int i = 0; i < kCount; ++i) {
        const int index = ReadSettingNumber(settings, ColourSetting(i), 0);
        // A stored index outside the names list shows the first colour instead.
        m_icons[i].colours->setCurrentIndex(index >= 0 && index < int(TextColourNames().size()) ? index : 0);
    }
}

void ScreenIcons::writeColours(const IniFile &settings) const
{
    for (int i = 0; i < kCount; ++i)
        WriteSettingNumber(settings, ColourSetting(i), m_icons[i].colours->currentIndex());
}

} // namespace vornik
