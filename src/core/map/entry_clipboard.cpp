/*
 * Turns chosen map entries into clipboard data and back. EntriesToMime writes one "tag x y" line
 * per index, both under a private type and as plain text; EntriesFromMime reads only the private
 * type and skips lines it cannot parse.
 */
#include "core/map/entry_clipboard.h"

#include "core/map/map_document.h"

#include <QMimeData>

namespace vornik {

namespace {

const QString kEntriesType = QStringLiteral("application/x-vornik-fps-entries");

} // namespace

std::unique_ptr<QMimeData> EntriesToMime(const MapDocument &map, const std::vector<int> &indexes)
{
    QStringList lines;
    for (int index : indexes) {
        const PlacedObject &entry = map.entry(index);
        // Indexes are used in the order given, so a repeated index gives a repeated line.
        lines << QStringLiteral("%1 %2 %3").arg(entry.tag).arg(entry.position.x()).arg(entry.position.y());
    }
    const QString text = lines.join(QLatin1Char('\n'));
    auto mime = std::make_unique<QMimeData>();
    mime->setData(kEntriesType, text.toUtf8());
    // The plain text is for pasting elsewhere; EntriesFromMime never reads it.
    mime->setText(text);
    return mime;
}

std::vector<CopiedEntry> EntriesFromMime(const QMimeData &mime)
{
    std::vector<CopiedEntry> entries;
    if (!mime.hasFormat(kEntriesType))
        return entries;
    const QString text = QString::fromUtf8(mime.data(kEntriesType));
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A tag holding a space splits into more than three fields, so its line is dropped.
        const QStringList fields = line.split(QLatin1Char(' '));
        bool xRead = false;
        bool yRead = false;
        if (fields.size() != 3)
            continue;
        // "box 32 -16" gives tag "box" at (32, -16); "box 3x 4" fails xRead and is skipped.
        const QPoint position(fields[1].toInt(&xRead), fields[2].toInt(&yRead));
        if (xRead && yRead)
            entries.push_back({fields[0], position});
    }
    return entries;
}

} // namespace vornik
