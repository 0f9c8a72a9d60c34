#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The libraries and plugins the game engine loads from the system, found on this machine, so an
// exported game can carry them to a machine without Qt or GStreamer.
namespace vornik {

struct CarriedFile {
    QString source;     // absolute path on this machine
    QString target;     // path in the exported folder, relative to it
};

// The Qt plugins (platforms, image formats, multimedia), the GStreamer plugins the engine's media
// use with GStreamer's plugin scanner, and every library any of them or the engine links that a
// bare Debian or Ubuntu system does not have. Libraries go to "lib", Qt plugins to
// "plugins/<kind>", GStreamer plugins to "lib/gstreamer-1.0". Throws VornikError when ldd cannot
// be run or the engine's library cannot be examined.
std::vector<CarriedFile> FindRuntimeFiles(const QString &engineLibrary);

// The libraries every system has, which an export leaves out: the C and C++ runtimes and those
// that belong to the machine's graphics driver and display.
bool IsBaseLibrary(const QString &fileName);

} // namespace vornik
