/*
 * Stores the canvas zoom as text under one key of the project settings file through IniFile;
 * reading falls back to a default ViewTransform.
 */
#include "core/map/canvas_zoom_setting.h"

#include "core/ini/ini_file.h"
#include "core/project/paths.h"

namespace vornik {

namespace {

const QString kEditorSection = QStringLiteral("redaktor");
const QString kZoomKey = QStringLiteral("masshtab");

} // namespace

ViewTransform ReadCanvasZoom(const QString &projectFolder)
{
    const QString text = IniFile(ProjectSettingsPath(projectFolder)).readString(kEditorSection, kZoomKey, QString());
    // A missing key gives an empty string, which also goes through fromText; value_or covers any
    // text it rejects.
    return ViewTransform::fromText(text).value_or(ViewTransform());
}

void WriteCanvasZoom(const QString &projectFolder, const ViewTransform &zoom)
{
    IniFile(ProjectSettingsPath(projectFolder)).writeString(kEditorSection, kZoomKey, zoom.text());
}

} // namespace vornik
