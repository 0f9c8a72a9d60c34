/*
 * Builds each text that the check list and its pre-launch question show, each one a fixed Russian
 * sentence with its path, tag, size, level or count filled in through arg.
 */
#include "core/checks/check_texts.h"

#include <QStringList>

namespace vornik::check_texts {

QString noPlayer()
{
    return QStringLiteral("На карте нет игрока: игра на ней не начнётся");
}

QString noPlayerFromPoint()
{
    // Unlike noPlayer, this text says the game still starts, with a player who has no weapons and
    // default health.
    return QStringLiteral("На карте нет игрока: начнёт игрок без оружия, со здоровьем по умолчанию");
}

QString extraPlayer()
{
    return QStringLiteral("Второй игрок на карте: игра возьмёт только первого");
}

QString playerInside(const QString &blockTag)
{
    return QStringLiteral("Игрок стоит внутри %1: он не сможет сойти с места").arg(blockTag);
}

QString notInObjectTree()
{
    return QStringLiteral("Объекта нет в дереве объектов: в игре копии не будет");
}

QString unknownKind()
{
    return QStringLiteral("Неизвестный вид объекта: в игре копии не будет");
}

QString straysOutOfObjects()
{
    return QStringLiteral("Имя объекта не может быть именем папки: в игре копии не будет");
}

QString missingObjectFolder(const QString &path)
{
    return QStringLiteral("Нет папки объекта: %1").arg(path);
}

QString missingSettings(const QString &path)
{
    return QStringLiteral("Нет файла настроек: %1").arg(path);
}

QString unreadableSettings(const QString &path)
{
    return QStringLiteral("Файл настроек не читается: %1").arg(path);
}

QString missingFile(const QString &path)
{
    return QStringLiteral("Нет файла: %1").arg(path);
}

QString undecodableFile(const QString &path, const QString &reason)
{
    return QStringLiteral("Файл не читается: %1 (%2)").arg(path, reason);
}

QString missingSound(const QString &basePath)
{
    // The text shows the base path with .* in place of an extension.
    return QStringLiteral("Нет звука: %1.*").arg(basePath);
}

QString doorWithoutCard(int level)
{
    // The level is the access card level the door demands, shown as given.
    return QStringLiteral("Дверь открывает карта доступа уровня %1 или выше, а её не дают ни эта карта, ни карты до неё")
        .arg(level);
}

QString noZone()
{
    return QStringLiteral("На карте нет зоны: с неё не уйти дальше");
}

QString lastZoneNotWinning()
{
    return QStringLiteral("Зона последней карты ведёт на следующую карту, а не к концу игры");
}

QString parkedOffMap()
{
    return QStringLiteral("Копия убрана за карту: в игру она не попадёт");
}

QString outsideMap(QSize canvasSize)
{
    // Shown as width × height, so a 1024 by 768 canvas reads 1024 × 768.
    return QStringLiteral("Копия лежит за краем карты %1 × %2").arg(canvasSize.width()).arg(canvasSize.height());
}

QString samePoint()
{
    return QStringLiteral("Две копии объекта на одной точке");
}

QString missingMapFile(const QString &path)
{
    return QStringLiteral("Карта из списка не сохранена: нет файла %1").arg(path);
}

QString unreadableMapFile(const QString &path)
{
    return QStringLiteral("Файл карты не читается: %1").arg(path);
}

QString badMapName(const QString &fault)
{
    return QStringLiteral("Имя карты не годится для файла: %1").arg(fault);
}

QString badObjectCount(const QString &path)
{
    // The text names the file's third line, where the object count stands.
    return QStringLiteral("%1: в третьей строке не число объектов").arg(path);
}

QString unreadLine(const QString &line)
{
    // An empty line yields empty quotation marks, as with the empty unread line that
    // ReadMapSnapshot adds when object lines run out.
    return QStringLiteral("Строка карты не читается: «%1»").arg(line);
}

QString mapNotInList(const QString &path)
{
    return QStringLiteral("Файл карты не входит в список карт: %1").arg(path);
}

QString noMapsInList()
{
    return QStringLiteral("В списке карт нет ни одной карты");
}

QString startAnyway(const QStringList &blocking)
{
    // The blocking texts stand one per line, between the opening statement and the question.
    return QStringLiteral("Игра не запустится:\n%1\n\nВсё равно продолжить?").arg(blocking.join(QLatin1Char('\n')));
}

QString nothingFound()
{
    return QStringLiteral("Проверка: ошибок не найдено");
}

QString foundCount(int count)
{
    // The count goes after the colon, so 3 gives a text ending in ": 3".
    return QStringLiteral("Проверка: найдено замечаний и ошибок: %1").arg(count);
}

} // namespace vornik::check_texts
