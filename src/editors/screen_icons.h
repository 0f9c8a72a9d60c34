#pragma once

#include "core/objects/text_colours.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QWidget;

namespace vornik {

struct EditorContext;
class IniFile;
class OpeningFailures;
class PictureView;

// The five icons the game shows on the screen beside the player's numbers, each with the colour of
// its number: the picture, "Загрузить", "Изменить", a sample text and the colour list.
class ScreenIcons {
public:
    struct Icon {
        PictureView *view = nullptr;
        QComboBox *colours = nullptr;
        QLabel *sample = nullptr;
    };
    // Health, ammunition, access, crosshair, armour: the order of the files and of the colour keys.
    static constexpr int kCount = 5;

    ScreenIcons(EditorContext &context, const std::function<void(PictureView &)> &editIcon, QWidget *parent);

    // The groups in the order they stand on the page.
    const QList<QWidget *> &groups() const { return m_groups; }
    const Icon &icon(int index) const { return m_icons.at(index); }

    void readFiles(const QString &objectFolder, OpeningFailures &failures) const;
    void writeFiles(const QString &objectFolder) const;
    // A stored index outside the lists shows (and is saved back as) the first colour.
    void readColours(const IniFile &settings) const;
    void writeColours(const IniFile &settings) const;

private:
    std::array<Icon, kCount> m_icons{};
    QList<QWidget *> m_groups;
};

} // namespace vornik
