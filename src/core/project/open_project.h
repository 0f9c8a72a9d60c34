#pragma once

#include <QString>

#include <optional>

namespace vornik {

// The open-project state: owned by the main window, read by every operation that needs a path.
struct OpenProject {
    QString projectFolder;     // empty while no project is open
    QString gameName;          // "Игра" once a project is open
    // No value until a map is selected; a map may be named with the empty text.
    std::optional<QString> currentMap;
    QString currentObjectName;
    QString currentObjectKind;
    bool mapModified = false;
    // Why the current map's file, which exists, could not be read: the canvas does not hold it,
    // so the map is not saved over it. No value once the file has been read.
    std::optional<QString> mapUnreadReason;

    bool isOpen() const { return !projectFolder.isEmpty(); }
};

} // namespace vornik
