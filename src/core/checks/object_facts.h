#pragma once

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vornik {

// A mask with no size covers one grid step on the map, as in the game.
inline constexpr int kDefaultFootprint = 32;

// What the checks need to know of one object, read once from its folder however many copies the
// maps hold.
struct ObjectFacts {
    QString kind;              // the kind word of the tag
    // Why the game cannot place copies of the object (unknown kind, no folder, no settings file,
    // settings that cannot be read); empty when it can.
    QString unusable;
    QSize footprint;           // its mask size on the map; one grid step when the mask has none
    int level = 0;             // card: the level it gives; door: the level it needs (0 none)
    bool winsGame = false;     // zone
    QStringList missingFiles;  // the files it needs for play that are missing or cannot be decoded
};

// The objects of a project, each read the first time a check asks for it.
class ObjectFactsCache {
public:
    explicit ObjectFactsCache(QString projectFolder) : m_projectFolder(std::move(projectFolder)) {}

    const ObjectFacts &of(const QString &tag);

private:
    QString m_projectFolder;
    QHash<QString, ObjectFacts> m_facts;
};

// A picture the game shows: when it is missing, or its header cannot be decoded, a line is added to
// the list. Shared with the checks of the map's and the menu's pictures.
void CheckPictureFile(const QString &path, QStringList &problems);

} // namespace vornik
