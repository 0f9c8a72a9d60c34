#pragma once

#include <QString>
#include <QStringList>

// The engine's own texts, as the player reads them on the screen.
namespace vornik::engine::messages {

QString missingFile(const QString &path);
// A sound found by its base name, whatever its extension.
QString missingSound(const QString &basePath);
QString unreadableFile(const QString &path);
QString badMapLine(const QString &path, int line);
QString mapFileCutShort(const QString &path);
QString badObjectCount(const QString &path);
QString notANumber(const QString &path, const QString &key, const QString &text);
QString unknownObject(const QString &tag);
QString noMaps(const QString &mapListPath);
QString levelNotInList(int level, int mapCount);
QString badMapName(const QString &fault);
QString noPlayer(const QString &mapName);
QString morePlayers(const QString &mapName);
QString doorNeedsCard(int level);
// The hint while the player faces a shut door within reach.
QString doorHint();
// The figures between two maps.
QString mapFinished();
QString enemiesKilled(int killed, int enemies);
QString itemsTaken(int taken, int items);
QString timeOnMap(int minutes, int seconds);
QString goOn();
// The game's keys, in lines for the bottom of the menu.
QStringList controlsHelp();
// The game could not open its window; the reason is the toolkit's own.
QString noGameWindow(const QString &reason);
QString noRounds();
QString videoNotPlayable(const QString &path, const QString &reason);
QString soundNotPlayable(const QString &path, const QString &reason);
QString gameSaved();
QString noSavedGame();
QString savedGameUnusable(const QString &path);
QString nothingToContinue();
QString nothingToSave();

} // namespace vornik::engine::messages
