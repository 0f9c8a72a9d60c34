#pragma once

#include "core/media/media_player.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;

namespace vornik {

struct EditorContext;
class IniFile;
class NumberFields;
class OpeningFailures;
class PictureView;
class SoundSlot;

// One of the player's nine weapons: its idle and firing pictures, its shot sound, its damage,
// cartridges and pause between shots, and whether the game gives it to the player.
class WeaponPage : public QWidget {
    Q_OBJECT

public:
    // The weapon's numbers join the player's number fields, in the order they are written; the
    // sound's "Удалить" acts in the folder objectFolder gives; a picked sound waits in the player
    // window's staging folder.
    WeaponPage(int number, EditorContext &context, const QString &stagingFolder, NumberFields &numbers,
               std::unique_ptr<MediaPlayer> player, std::function<QString()> objectFolder, QWidget *parent = nullptr);
    ~WeaponPage() override;

    int number() const { return m_number; }
    QString caption() const;
    PictureView &idleView() const { return *m_idle; }
    PictureView &firingView() const { return *m_firing; }
    SoundSlot &sound() const { return *m_sound; }
    // "Урон от оружия:", "Максимально патронов:", "Перерыв между выстрелами:".
    const std::array<QLineEdit *, 3> &numberFields() const { return m_numberFields; }
    QCheckBox &useBox() const { return *m_use; }

    // The pictures and the sound of the object folder; the numbers come with the player's.
    void readFiles(const QString &objectFolder, OpeningFailures &failures);
    void writeFiles(const QString &objectFolder) const;
    // The use flag: ticked only when the file holds the number 1.
    void readUse(const IniFile &settings);
    void writeUse(const IniFile &settings) const;

private:
    int m_number;
    PictureView *m_idle = nullptr;
    PictureView *m_firing = nullptr;
    std::unique_ptr<SoundSlot> m_sound;
    std::array<QLineEdit *, 3> m_numberFields{};
    QCheckBox *m_use = nullptr;
};

} // namespace vornik
