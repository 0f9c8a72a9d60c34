#pragma once

#include "editors/enemy_texture_slot.h"
#include "editors/kind_media.h"

#include <array>
#include <memory>

namespace vornik {

struct EditorContext;

// The enemy's walking and shooting textures, in place of the single texture of other kinds.
class EnemyTextures : public KindMedia {
public:
    explicit EnemyTextures(EditorContext &context);

    QList<QWidget *> makeGroups(QWidget *parent) override;
    void read(const QString &objectFolder, const IniFile &settings) override;
    // Empties the slots whose files the last opening could not read.
    void clear() override;
    void writeFiles(const QString &objectFolder) override;
    void writeSettings(const IniFile &settings) override;

    static constexpr int kSlotCount = kEnemyTextureCount;
    // Slot 0 walks, slot 1 shoots.
    EnemyTextureSlot &slot(int index) const { return *m_slots.at(index); }

private:
    std::array<std::unique_ptr<EnemyTextureSlot>, kSlotCount> m_slots;
    std::array<bool, kSlotCount> m_unread{};
};

} // namespace vornik
