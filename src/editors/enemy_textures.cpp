/*
 * Owns the enemy's two texture slots and passes each KindMedia step on to them: groups are made in
 * slot order, all flags are read before any file, and files and flags are written in separate
 * steps. It records which slots failed to read, so that clear() empties only those.
 */
#include "editors/enemy_textures.h"

#include "core/objects/enemy_texture_files.h"
#include "editors/opening_failures.h"

namespace vornik {

EnemyTextures::EnemyTextures(EditorContext &context)
{
    const auto &files = EnemyTextureFileSets();
    m_slots[0] = std::make_unique<EnemyTextureSlot>(QStringLiteral("Текстура (ходьбы)"), files[0], context);
    m_slots[1] = std::make_unique<EnemyTextureSlot>(QStringLiteral("Текстура (стрельбы)"), files[1], context);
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
    // Each slot is read on its own, so a texture that cannot be read leaves the other one shown.
    OpeningFailures failures;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // Reset on every opening, so a slot that failed last time but reads now is not cleared.
        m_unread[i] = false;
        failures.attempt([&] { m_slots[i]->readFile(objectFolder); }, [&] { m_unread[i] = true; });
    }
    failures.report();
}

void EnemyTextures::clear()
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // A slot that did read keeps its texture, so clear() after one failure leaves the other
        // one shown.
        if (m_unread[i])
            m_slots[i]->clear();
    }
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
