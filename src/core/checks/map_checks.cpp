/*
 * Checks of the map files and the project folder: whether each checked map was read, whether the
 * map list and the maps folder agree, and whether the floor, ceiling and menu pictures exist and
 * decode. Each check only appends to the problem list. Unread maps and an empty list are blocking;
 * the rest are errors or warnings.
 */
#include "core/checks/map_checks.h"

#include "core/checks/check_texts.h"
#include "core/project/names.h"
#include "core/project/paths.h"

namespace vornik {

void MapReadCheck::run(CheckRun &run, Problems &problems) const
{
    // Each index in checked is used directly on maps, so it must be within the range of that list.
    for (const int index : run.input.checked) {
        const MapSnapshot &map = run.input.maps[index];
        switch (map.state) {
        case MapSnapshot::State::Read:
            break;
        case MapSnapshot::State::Missing:
            problems.push_back({Severity::Blocking, map.name, {}, {}, check_texts::missingMapFile(map.fault)});
            break;
        case MapSnapshot::State::Unreadable:
            problems.push_back({Severity::Blocking, map.name, {}, {}, check_texts::unreadableMapFile(map.fault)});
            break;
        case MapSnapshot::State::BadName:
            problems.push_back({Severity::Blocking, map.name, {}, {}, check_texts::badMapName(map.fault)});
            break;
        }
        // Unread lines are reported whatever the state, one error per line, after the state's own
        // line.
        for (const QString &line : map.unreadLines)
            problems.push_back({Severity::Error, map.name, {}, {}, check_texts::unreadLine(line)});
    }
}

void MapListCheck::run(CheckRun &run, Problems &problems) const
{
    const CheckInput &input = run.input;
    // The list is compared with the folder only for the whole game; a run of some maps leaves the
    // list alone.
    if (!input.scope.wholeGame)
        return;
    if (input.listedMaps == 0)
        problems.push_back({Severity::Blocking, {}, {}, {}, check_texts::noMapsInList()});
    for (const QString &name : input.mapNamesOnDisk) {
        // Names are compared without case, so a file named e1 counts as listed when the list says
        // E1.
        const bool listed = std::any_of(input.maps.begin(), input.maps.end(), [&](const MapSnapshot &map) {
            return map.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!listed)
            problems.push_back({Severity::Warning, name, {}, {}, check_texts::mapNotInList(MapFilePath(input.projectFolder, name))});
    }
}

void GamePicturesCheck::run(CheckRun &run, Problems &problems) const
{
    const QString &folder = run.input.projectFolder;
    run.forEachCheckedMap([&](const MapSnapshot &map, int) {
        QStringList missing;
        CheckPictureFile(FloorTexturePath(folder, map.name), missing);
        CheckPictureFile(CeilingTexturePath(folder, map.name), missing);
        for (const QString &text : missing)
            problems.push_back({Severity::Error, map.name, {}, {}, text});
    });
    if (!run.input.scope.wholeGame)
        return;
    // The menu shows only when the whole game is played.
    QStringList missing;
    // The win and lose screens are checked with the menu pictures; every missing or undecodable
    // one becomes an error with no map.
    for (const QString &picture : names::menuPictures() + QStringList{names::kWinScreen, names::kLoseScreen})
        CheckPictureFile(MenuPicturePath(folder, picture), missing);
    for (const QString &text : missing)
        problems.push_back({Severity::Error, {}, {}, {}, text});
}

} // namespace vornik
