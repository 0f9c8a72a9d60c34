#include "editors/enemy_textures.h"

#include "core/project/names.h"

namespace vornik {

EnemyTextures::EnemyTextures(EditorContext &context)
{
    m_slots[0] = std::make_unique<EnemyTextureSlot>(
        EnemyTextureFiles{QStringLiteral("Текстура (ходьбы)"), names::kEnemyWalkPng, names::kEnemyWalkGif, QStringLiteral("a1")},
        context);
    m_slots[1] = std::make_unique<EnemyTextureSlot>(
        EnemyTextureFiles{QStringLiteral("Текстура (стрельбы)"), names::kEnemyShootPng, names::kEnemyShootGif, QStringLiteral("a2")},
        context);
}

QList<QWidget *> EnemyTextures::makeGroups(QWidget *parent)
{
    QList<QWidget *> groups;
    for (const auto &slot : m_slots)
        groups << slot->makeGroup(parent);
    return groups;
}

void EnemyTextures::read(const QString &objectFolder, const IniFile &settings)
{
    for (const auto &slot : m_slots)
        slot->readFlag(settings);
    for (const auto &slot : m_slots)
        slot->readFile(objectFolder);
}

void EnemyTextures::clear()
{
    for (const auto &slot : m_slots)
        slot->clear();
}

void EnemyTextures::writeFiles(const QString &objectFolder)
{
    for (const auto &slot : m_slots)
        slot->writeFile(objectFolder);
}

void EnemyTextures::writeSettings(const IniFile &settings)
{
    for (const auto &slot : m_slots)
        slot->writeFlag(settings);
}

} // namespace vornik
