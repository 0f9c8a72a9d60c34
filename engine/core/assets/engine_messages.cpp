#include "engine/core/assets/engine_messages.h"

#include "core/error/messages.h"
#include "core/media/sound_files.h"

namespace vornik::engine::messages {

QString missingFile(const QString &path)
{
    return vornik::messages::cannotFindFile(path);
}

QString missingSound(const QString &basePath)
{
    return QStringLiteral("Не могу найти звук %1 (%2)").arg(basePath, SoundExtensionOrder().join(QStringLiteral(", ")));
}

QString unreadableFile(const QString &path)
{
    return QStringLiteral("Не могу прочитать файл: %1").arg(path);
}

QString badMapLine(const QString &path, int line)
{
    return QStringLiteral("Ошибка в файле карты %1, строка %2: объект пропущен").arg(path).arg(line);
}

QString mapFileCutShort(const QString &path)
{
    return QStringLiteral("Файл карты %1 короче, чем сказано в его третьей строке").arg(path);
}

QString badObjectCount(const QString &path)
{
    return QStringLiteral("В файле карты %1 третья строка не число: прочитаны все строки после неё").arg(path);
}

QString notANumber(const QString &path, const QString &key, const QString &text)
{
    return QStringLiteral("В файле %1 значение %2=%3 не число: взято значение по умолчанию").arg(path, key, text);
}

QString unknownObject(const QString &tag)
{
    return QStringLiteral("Неизвестный объект на карте: %1").arg(tag);
}

QString noMaps(const QString &mapListPath)
{
    return QStringLiteral("В списке карт %1 нет ни одной карты").arg(mapListPath);
}

QString levelNotInList(int level, int mapCount)
{
    return QStringLiteral("Карты номер %1 нет в списке карт (карт в нём: %2): запущена вся игра").arg(level).arg(mapCount);
}

QString badMapName(const QString &fault)
{
    return QStringLiteral("Карта из списка не читается: ") + fault;
}

QString noPlayer(const QString &mapName)
{
    return QStringLiteral("На карте \"%1\" нет игрока: игра начата в середине карты").arg(mapName);
}

QString morePlayers(const QString &mapName)
{
    return QStringLiteral("На карте \"%1\" несколько игроков: игра начата у первого").arg(mapName);
}

QString doorNeedsCard(int level)
{
    return QStringLiteral("Нужна карта доступа уровня %1").arg(level);
}

QString doorHint()
{
    return QStringLiteral("E — открыть дверь");
}

QString mapFinished()
{
    return QStringLiteral("Уровень пройден");
}

QString enemiesKilled(int killed, int enemies)
{
    return QStringLiteral("Враги убиты: %1 из %2").arg(killed).arg(enemies);
}

QString itemsTaken(int taken, int items)
{
    return QStringLiteral("Предметы взяты: %1 из %2").arg(taken).arg(items);
}

QString timeOnMap(int minutes, int seconds)
{
    return QStringLiteral("Время: %1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

QString goOn()
{
    return QStringLiteral("Enter — дальше");
}

QStringList controlsHelp()
{
    return {QStringLiteral("W/S, ↑/↓ — вперёд, назад   A/D, Alt+←/→ — шаг вбок   ←/→, мышь — поворот"),
            QStringLiteral("Ctrl, Пробел — огонь   E — дверь   1–9 — оружие   Tab — карта   Esc — меню")};
}

QString noGameWindow(const QString &reason)
{
    return QStringLiteral("Игра не может открыть окно: нет связи с экраном. %1").arg(reason);
}

QString noRounds()
{
    return QStringLiteral("Нет патронов");
}

QString videoNotPlayable(const QString &path, const QString &reason)
{
    return QStringLiteral("Не могу проиграть видео %1: %2").arg(path, reason);
}

QString soundNotPlayable(const QString &path, const QString &reason)
{
    return QStringLiteral("Не могу проиграть звук %1: %2").arg(path, reason);
}

QString gameSaved()
{
    return QStringLiteral("Игра сохранена");
}

QString noSavedGame()
{
    return QStringLiteral("Сохранённой игры нет");
}

QString savedGameUnusable(const QString &path)
{
    return QStringLiteral("Сохранённая игра %1 не подходит к этому проекту").arg(path);
}

QString nothingToContinue()
{
    return QStringLiteral("Игра ещё не начата");
}

QString nothingToSave()
{
    return QStringLiteral("Сохранять нечего: игра не начата");
}

} // namespace vornik::engine::messages
