#pragma once

#include <QPoint>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vornik {

struct EditorContext;

// One copy on a map, as the map file holds it; parked copies included.
struct MapCopy {
    QString tag;
    QPoint position;
};

// A map as the checks see it: the current map from the canvas, unsaved changes included, the
// others from their files.
struct MapSnapshot {
    enum class State { Read, Missing, Unreadable, BadName };

    QString name;
    int level = 0;                // position in the map list from 1; 0 when the list lacks it
    State state = State::Read;
    QString fault;                // why a map in another state than Read could not be read
    QSize canvasSize;
    std::vector<MapCopy> copies;  // in list order
    QStringList unreadLines;      // object lines that could not be read, as they are in the file
};

// What is checked: one map (the current one) or the whole game; a launch from a pointed spot puts
// the player there, so a map without a player still plays.
struct CheckScope {
    bool wholeGame = false;
    std::optional<QPoint> startPoint;
};

struct CheckInput {
    QString projectFolder;
    QSet<QString> objectTags;          // every object line of the object tree
    std::vector<MapSnapshot> maps;     // the map list's maps in level order; maps before the
                                       // checked one are there for what they give the player
    std::vector<int> checked;          // indexes of the maps to check
    int listedMaps = 0;                // entries of the map list: the last one ends the game
    QStringList mapNamesOnDisk;        // the maps whose files are in the maps folder
    CheckScope scope;

    bool isChecked(int mapIndex) const;
};

// The input for the scope from the editor's current state. Nothing to check (no project, or a
// map check without a current map) gives an input that checks no map.
CheckInput GatherCheckInput(const EditorContext &context, const CheckScope &scope);

// A map file from disk; a missing file, one that cannot be read and a name that cannot name a file
// give the state that says so.
MapSnapshot ReadMapSnapshot(const QString &projectFolder, const QString &mapName);

} // namespace vornik
