#include "core/objects/kind_settings.h"

#include "core/catalogue/kinds.h"

#include <QHash>

#include <vector>

namespace vornik {

namespace {

const QString kPickupSection = QStringLiteral("hel");
// The card's level: written to "par"; files that kept it under "pro" are still read.
const QString kCardSection = QStringLiteral("par");
const QString kCardOldSection = QStringLiteral("pro");
constexpr int kLevelCount = 9;

QStringList Numbered(const QString &word, int count)
{
    QStringList entries;
    for (int n = 1; n <= count; ++n)
        entries << word + QLatin1Char(' ') + QString::number(n);
    return entries;
}

QStringList Levels() { return Numbered(QStringLiteral("Уровень"), kLevelCount); }
QStringList Weapons() { return Numbered(QStringLiteral("Оружие"), kLevelCount); }

SettingField CardLevel()
{
    SettingField field = ListSetting(QStringLiteral("Уровень доступа:"), kCardSection, QStringLiteral("uro"), Levels());
    field.fallbackSection = kCardOldSection;
    return field;
}

// When a video or audio object starts playing.
SettingField PlayTrigger()
{
    return ListSetting(QString(), kActionSection, QStringLiteral("1"),
                       {QStringLiteral("Проиграть при столкновении с врагом"),
                        QStringLiteral("Проиграть при столкновении с игроком"),
                        QStringLiteral("Сразу начать проигрывание")});
}

QHash<QString, std::vector<SettingField>> MakeTables()
{
    namespace k = kinds;
    return {
        {k::kHealth, {TextSetting(QStringLiteral("Здоровье прибавляет на"), kPickupSection, QStringLiteral("zdo"), QStringLiteral("100"))}},
        {k::kCard, {CardLevel()}},
        {k::kWeapon, {ListSetting(QStringLiteral("Номер оружия (1-9):"), kPickupSection, QStringLiteral("zdo"), Weapons())}},
        {k::kAmmo,
         {ListSetting(QStringLiteral("Для оружия номер (1-9):"), kPickupSection, QStringLiteral("zdo"), Weapons()),
          TextSetting(QStringLiteral("Добавляет патронов:"), kPickupSection, QStringLiteral("bro"), QStringLiteral("32"))}},
        {k::kArmour, {TextSetting(QStringLiteral("Броню прибавляет на:"), kPickupSection, QStringLiteral("bro"), QStringLiteral("100"))}},
        {k::kEnemy,
         {TextSetting(QStringLiteral("Здоровье"), kPickupSection, QStringLiteral("zdo"), QStringLiteral("100")),
          TextSetting(QStringLiteral("Частота стрельбы:"), kPickupSection, QStringLiteral("bro"), QStringLiteral("30")),
          TextSetting(QStringLiteral("Наносимы урон игроку:"), kPickupSection, QStringLiteral("yro"), QStringLiteral("10"))}},
        {k::kDoor,
         {ListSetting(QStringLiteral("Уровень карты доступа"), kPickupSection, QStringLiteral("zdo"),
                      QStringList{QStringLiteral("Без карты доступа")} + Levels())}},
        {k::kLight,
         {TextSetting(QStringLiteral("Высота:"), kPickupSection, QStringLiteral("zdo"), QStringLiteral("200")),
          TextSetting(QStringLiteral("Яркость:"), kPickupSection, QStringLiteral("bro"), QStringLiteral("500")),
          CheckSetting(QStringLiteral("Постоянно мигать"), kPickupSection, QStringLiteral("ch")),
          ListSetting(QStringLiteral("Цвет:"), kPickupSection, QStringLiteral("col"),
                      {QStringLiteral("Белый"), QStringLiteral("Красный"), QStringLiteral("Малиновый"),
                       QStringLiteral("Зеленый"), QStringLiteral("Оранжевый"), QStringLiteral("Синий")},
                      std::nullopt)}},
        {k::kZone,
         {ListSetting(QString(), kActionSection, QStringLiteral("1"),
                      {QStringLiteral("Следующая карта"), QStringLiteral("Игра пройдена")})}},
        {k::kVideo, {PlayTrigger()}},
        {k::kAudio,
         {PlayTrigger(),
          ListSetting(QString(), kActionSection, QStringLiteral("2"),
                      {QStringLiteral("Проиграть 1 раз"), QStringLiteral("Проигрывать постоянно")})}},
    };
}

} // namespace

std::span<const SettingField> KindSettings(const QString &kind)
{
    static const QHash<QString, std::vector<SettingField>> tables = MakeTables();
    const auto found = tables.constFind(kind);
    if (found == tables.constEnd())
        return {};
    return *found;
}

} // namespace vornik
