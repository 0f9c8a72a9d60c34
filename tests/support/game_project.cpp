/*
 * Builds game projects for the engine's tests through the editor's own operations, queuing the
 * fake dialogs' answers before each call. The constructor makes a new project; `addObject`,
 * `addMap` and `drawMap` extend it and clear `m_fresh`. `addObjectsOfEveryKind` builds the
 * thirteen objects once per test program and stores the result in a shared folder. Later fresh
 * projects copy that folder in and reopen the project instead of building again.
 */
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
#include "core/project/project_replacement.h"
#include "core/project/project_save.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace vornik::test {

namespace {

// One map cell step in `drawMap`: from origin (0,0), column 3 of row 2 lands at (96, 64).
constexpr int kCell = 32;
// The canvas size written into every map file that `drawMap` makes.
constexpr QSize kCanvas(2000, 2000);

// The project with one object of every kind, built through the editor's operations by the first
// test of the program that asks for one; each later test starts from a copy of its folder.
struct EveryKindProject {
    QTemporaryDir folder;
    QHash<QChar, QString> legend;
    bool built = false;
};

EveryKindProject &BuiltEveryKindProject()
{
    // A function-local static shared by every `GameProject` of the test program; its folder lives
    // until the program ends.
    static EveryKindProject project;
    return project;
}

// Copies every file below the source folder to the same place below the target, replacing any
// file there.
bool CopyFolderContents(const QString &source, const QString &target)
{
    const QDir from(source);
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = JoinPath(target, from.relativeFilePath(file));
        // `mkpath` also succeeds when the folder already exists. The old file is removed first
        // because `QFile::copy` will not overwrite an existing file.
        if (!QDir().mkpath(DirectoryPart(copy)))
            return false;
        QFile::remove(copy);
        if (!QFile::copy(file, copy))
            return false;
    }
    return true;
}

} // namespace

GameProject::GameProject()
{
    // Without a valid install no project is made, and `m_valid` stays false.
    if (!m_editor.install.isValid())
        return;
    // Both answers go into their separate queues before `NewProject` runs: the project path for
    // its file question, and Карта1 for its name question.
    m_editor.dialogs.fileAnswers.push_back(m_editor.install.projectPath(QStringLiteral("Игра")));
    m_editor.dialogs.inputAnswers.push_back(QStringLiteral("Карта1"));
    m_valid = NewProject(m_editor.context);
}

QString GameProject::addObject(const QString &kind, const QString &name)
{
    TreeList &tree = m_editor.objectTree;
    // `FindKind`'s result is dereferenced without a check, so `kind` must be one of the
    // catalogue's kinds.
    tree.setSelected(tree.findText(FindKind(kind)->category));
    m_editor.dialogs.inputAnswers.push_back(name);
    AddObject(m_editor.context);
    // The project is written after each addition, so a folder copied or reopened later holds the
    // object.
    WriteProject(m_editor.context);
    m_fresh = false;
    return MakeTag(kind, name);
}

QHash<QChar, QString> GameProject::addObjectsOfEveryKind()
{
    EveryKindProject &built = BuiltEveryKindProject();
    // The shortcut applies only to a valid project with nothing added yet, once a build has been
    // stored and the copy succeeds. The copied files replace the new project's, and `reopen` reads
    // them back into the editor.
    if (m_valid && m_fresh && built.built && CopyFolderContents(built.folder.path(), folder())) {
        reopen();
        m_fresh = false;
        return built.legend;
    }
    // Taken before `addEachKind`, which clears `m_fresh` through `addObject`.
    const bool first = m_valid && m_fresh;
    const QHash<QChar, QString> legend = addEachKind();
    // Only a build started from a fresh valid project is stored, and only when the shared folder
    // is usable and the copy succeeds; otherwise later calls build their own objects again.
    if (first && !built.built && built.folder.isValid() && CopyFolderContents(folder(), built.folder.path())) {
        built.legend = legend;
        built.built = true;
    }
    return legend;
}

void GameProject::reopen()
{
    TreeList objectTree;
    objectTree.load(ObjectListPath(folder()));
    TreeList mapList;
    mapList.load(MapListPath(folder()));
    ReplaceOpenProject(m_editor.context, folder(), objectTree, mapList);
    m_editor.mapList.setSelected(1);
    SelectMap(m_editor.context);
}

QHash<QChar, QString> GameProject::addEachKind()
{
    namespace k = kinds;
    // The elements of a braced list are evaluated left to right, so the objects are added in the
    // written order: Кирпич first and Ролик last.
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
    m_fresh = false;
}

void GameProject::drawMap(const QString &map, const QStringList &rows, const QHash<QChar, QString> &legend,
                          QPoint origin)
{
    std::vector<PlacedObject> placed;
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            if (legend.contains(rows[row][column]))
                placed.push_back({origin + QPoint(column * kCell, row * kCell), legend.value(rows[row][column]), nullptr});
    // The whole map file is rewritten from these cells, replacing anything the map held before.
    WriteFileBytes(MapFilePath(folder(), map), FormatMapFile(kCanvas, placed));
    m_fresh = false;
}

QString GameProject::objectFile(const QString &objectName, const QString &file) const
{
    return JoinPath(ObjectFolderPath(folder(), objectName), file);
}

void GameProject::setSetting(const QString &objectName, const QString &section, const QString &key,
                             const QString &value) const
{
    // The value is written straight into the object's settings file, without going through the
    // editor.
    IniFile(objectFile(objectName, names::kObjectSettings)).writeString(section, key, value);
}

} // namespace vornik::test
