#pragma once

#include "editors/kind_media.h"
#include "editors/number_fields.h"
#include "editors/opening_failures.h"

#include <array>
#include <memory>

class QBoxLayout;
class QLineEdit;
class QTabWidget;

namespace vornik {

struct EditorServices;
class PictureView;
class ScreenIcons;
class SoundSlot;
class WeaponPage;

// Everything of the player beyond the common frame: health and armour, the walk and damage
// sounds, the nine weapons and the screen (icons with their number colours, the damage picture),
// on the pages of one page control.
class PlayerMedia : public KindMedia {
public:
    PlayerMedia(EditorServices &services, const QString &stagingFolder);
    ~PlayerMedia() override;

    QList<QWidget *> makeGroups(QWidget *parent) override;
    // The page "Глобальные" holds the icon, the mask and the notes too.
    QBoxLayout *frameGroupsPage() const override { return m_globalLayout; }
    void read(const QString &objectFolder, const IniFile &settings) override;
    void clear() override;
    void check() const override;
    void writeFiles(const QString &objectFolder) override;
    void writeSettings(const IniFile &settings) override;
    void rewind() override;
    void close() override;

    QTabWidget &pages() const { return *m_pages; }
    QLineEdit &healthField() const { return *m_health; }
    QLineEdit &armourField() const { return *m_armour; }
    SoundSlot &walkSound() const { return *m_walk; }
    SoundSlot &damageSound() const { return *m_damage; }
    // Weapon 1 .. 9.
    WeaponPage &weapon(int number) const { return *m_weapons.at(number - 1); }
    ScreenIcons &screenIcons() const { return *m_screenIcons; }
    PictureView &damageTexture() const { return *m_damageTexture; }

private:
    QWidget *makeGlobalPage();
    QWidget *makeScreenPage();
    // The eleven slots: walk, damage, then weapons 1 .. 9.
    QList<SoundSlot *> soundSlots() const;

    EditorServices &m_services;
    QString m_stagingFolder;
    // The folder of the player the editor shows, given with each opening; the sound groups'
    // "Удалить" acts there.
    QString m_objectFolder;
    NumberFields m_numbers;
    OpeningFailures m_failures;
    QTabWidget *m_pages = nullptr;
    QBoxLayout *m_globalLayout = nullptr;
    QLineEdit *m_health = nullptr;
    QLineEdit *m_armour = nullptr;
    std::unique_ptr<SoundSlot> m_walk;
    std::unique_ptr<SoundSlot> m_damage;
    std::array<WeaponPage *, 9> m_weapons{};
    std::unique_ptr<ScreenIcons> m_screenIcons;
    PictureView *m_damageTexture = nullptr;
};

} // namespace vornik
