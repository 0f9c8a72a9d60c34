#pragma once

#include "core/map/map_document.h"
#include "core/text/text_file.h"

#include <QStringList>

namespace vornik::test {

// The bytes of a text file holding these lines, each ended by CR LF, in Windows-1251.
inline QByteArray crlfLines(const QStringList &lines)
{
    return EncodeCp1251(lines.join("\r\n") + "\r\n");
}

// The "mas" section an editor writes for a mask of that size.
inline QStringList masLines(int width, int height)
{
    return {QStringLiteral("[mas]"), QStringLiteral("wid=") + QString::number(width),
            QStringLiteral("hei=") + QString::number(height), QStringLiteral("xse=") + QString::number(width / 2),
            QStringLiteral("yse=") + QString::number(height / 2)};
}

// The file's bytes; empty when it is missing.
inline QByteArray fileBytes(const QString &path)
{
    return TryReadFileBytes(path).value_or(QByteArray());
}

// The placed objects as the map file writes them: tag, x, y.
inline QStringList placedOf(const MapDocument &map)
{
    QStringList placed;
    for (const PlacedObject &entry : map.entries())
        placed << QStringLiteral("%1 %2 %3").arg(entry.tag).arg(entry.position.x()).arg(entry.position.y());
    return placed;
}

} // namespace vornik::test
