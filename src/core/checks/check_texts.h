#pragma once

#include <QSize>
#include <QString>

// The texts of the check list and of its question before a launch, formed here and nowhere else.
namespace vornik::check_texts {

QString noPlayer();
QString noPlayerFromPoint();
QString extraPlayer();
QString playerInside(const QString &blockTag);
QString notInObjectTree();
QString unknownKind();
QString straysOutOfObjects();
QString missingObjectFolder(const QString &path);
QString missingSettings(const QString &path);
QString unreadableSettings(const QString &path);
QString missingFile(const QString &path);
QString undecodableFile(const QString &path, const QString &reason);
QString missingSound(const QString &basePath);
QString doorWithoutCard(int level);
QString noZone();
QString lastZoneNotWinning();
QString parkedOffMap();
QString outsideMap(QSize canvasSize);
QString samePoint();
QString missingMapFile(const QString &path);
QString unreadableMapFile(const QString &path);
QString badMapName(const QString &fault);
QString badObjectCount(const QString &path);
QString unreadLine(const QString &line);
QString mapNotInList(const QString &path);
QString noMapsInList();
// Before a launch or an export: the game would not start; go on all the same?
QString startAnyway(const QStringList &blocking);
// The check list's title, and the status bar line, after a check.
QString nothingFound();
QString foundCount(int count);

} // namespace vornik::check_texts
