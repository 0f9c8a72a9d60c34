#include "support/game_project.h"

#include "core/catalogue/catalogue_operations.h"
#include "core/catalogue/kind_tag.h"
#include "core/catalogue/kinds.h"
#include "core/ini/ini_file.h"
#include "core/map/map_file.h"
#include "core/map/map_list.h"
#include "core/project/names.h"
#include "core/project/new_project.h"
#include "core/project/paths.h"
#include "core/project/project_save.h"
#include "core/text/text_file.h"

namespace vornik::test {

namespace {

constexpr int kCell = 32;
constexpr QSize kCanvas(2000, 2000);

} // namespace

GameProject::GameProject()
{
    if (!m_editor.install.isValid())
        return;
    m_editor.dialogs.fileAnswers.push_back(m_editor.install.projectPath(QStringLiteral("Игра")));
    m_editor.dialogs.inputAnswers.push_back(QStringLiteral("Карта1"));
    m_valid = NewProject(m_editor.context);
}

QString GameProject::addObject(const QString &kind, const QString &name)
{
    TreeList &tree = m_editor.objectTree;
    tree.setSelected(tree.findText(FindKind(kind)->category));
    m_editor.dialogs.inputAnswers.push_back(name);
    AddObject(m_editor.context);
    WriteProject(m_editor.context);
    return MakeTag(kind, name);
}

QHash<QChar, QString> GameProject::addObjectsOfEveryKind()
{
    namespace k = kinds;
    return {
        {'#', addObject(k::kWall, QStringLiteral("Кирпич"))},     {'D', addObject(k::kDoor, QStringLiteral("Дверь"))},
        {'P', addObject(k::kPlayer, QStringLiteral("Игрок"))},    {'H', addObject(k::kHealth, QStringLiteral("Аптечка"))},
        {'C', addObject(k::kArmour, QStringLiteral("Броня"))},    {'A', addObject(k::kAmmo, QStringLiteral("Патроны"))},
        {'W', addObject(k::kWeapon, QStringLiteral("Автомат"))},  {'K', addObject(k::kCard, QStringLiteral("Ключ"))},
        {'E', addObject(k::kEnemy, QStringLiteral("Солдат"))},    {'Z', addObject(k::kZone, QStringLiteral("Выход"))},
        {'L', addObject(k::kLight, QStringLiteral("Лампа"))},     {'S', addObject(k::kAudio, QStringLiteral("Сирена"))},
        {'V', addObject(k::kVideo, QStringLiteral("Ролик"))},
    };
}

void GameProject::addMap(const QString &name)
{
    m_editor.dialogs.inputAnswers.push_back(name);
    NewMap(m_editor.context);
    WriteProject(m_editor.context);
}

void GameProject::drawMap(const QString &map, const QStringList &rows, const QHash<QChar, QString> &legend)
{
    std::vector<PlacedObject> placed;
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            if (legend.contains(rows[row][column]))
                placed.push_back({QPoint(column * kCell, row * kCell), legend.value(rows[row][column]), nullptr});
    WriteFileBytes(MapFilePath(folder(), map), FormatMapFile(kCanvas, placed));
}

QString GameProject::objectFile(const QString &objectName, const QString &file) const
{
    return JoinPath(ObjectFolderPath(folder(), objectName), file);
}

void GameProject::setSetting(const QString &objectName, const QString &section, const QString &key,
                             const QString &value) const
{
    IniFile(objectFile(objectName, names::kObjectSettings)).writeString(section, key, value);
}

} // namespace vornik::test
