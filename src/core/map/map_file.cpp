/*
 * Bridges the formats library's map file to Qt types. An object line is split into byte views, and
 * a whole file is built from the canvas size, the entries and the kept unread lines, with only
 * conversions between std and Qt types done here.
 */
#include "core/map/map_file.h"

#include "core/text/cp1251.h"

#include <QHash>

namespace vornik {

MapObjectLine SplitObjectLine(QByteArrayView line)
{
    // The views point into the caller's line, so the returned fields are valid only while that
    // line's bytes live.
    const auto view = [](std::string_view field) { return QByteArrayView(field.data(), qsizetype(field.size())); };
    const formats::MapObjectFields fields = formats::SplitObjectLine(std::string_view(line.data(), std::size_t(line.size())));
    return {view(fields.tag), view(fields.x), view(fields.y)};
}

QByteArray FormatMapFile(QSize canvasSize, const std::vector<PlacedObject> &entries,
                         const QByteArrayList &unreadLines)
{
    // The announced object count includes the unread lines, since they are written back as object
    // lines after the entries.
    formats::MapFileWriter file(canvasSize.width(), canvasSize.height(),
                                static_cast<std::int64_t>(entries.size()) + unreadLines.size());
    // A map holds copies of a few objects: each tag is encoded once.
    QHash<QString, QByteArray> encodedTags;
    for (const PlacedObject &entry : entries) {
        auto tag = encodedTags.constFind(entry.tag);
        if (tag == encodedTags.constEnd())
            tag = encodedTags.insert(entry.tag, EncodeCp1251(entry.tag));
        file.addObject(BytesView(*tag), {entry.position.x(), entry.position.y()});
    }
    for (const QByteArray &line : unreadLines)
        file.addKeptLine(BytesView(line));
    return ByteArrayOf(file.bytes());
}

} // namespace vornik
