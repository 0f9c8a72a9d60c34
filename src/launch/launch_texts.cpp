/*
 * Builds the user-facing texts for launches and exports from their parts, one function per
 * message. Each fills a fixed Russian template with Qt's arg().
 */
#include "launch/launch_texts.h"

namespace vornik::launch_texts {

QString mapTestStarted(const QString &mapName, int level, const QString &folder)
{
    return QStringLiteral("Тест карты «%1» (уровень %2) запущен в %3").arg(mapName).arg(level).arg(folder);
}

QString mapTestFromPointStarted(const QString &mapName, QPoint gridPoint, const QString &folder)
{
    // The grid point is filled in as two numbers, x then y.
    return QStringLiteral("Тест карты «%1» с точки %2, %3 запущен в %4")
        .arg(mapName)
        .arg(gridPoint.x())
        .arg(gridPoint.y())
        .arg(folder);
}

QString gameTestStarted(const QString &folder)
{
    return QStringLiteral("Тест игры запущен в %1").arg(folder);
}

QString engineNotStarted(const QString &engine)
{
    return QStringLiteral("Не удалось запустить движок игры: %1").arg(engine);
}

QString exported(const QStringList &written, const QStringList &kept, const QString &folder)
{
    // With written ["A", "B"] and nothing kept the text is "Записано в F: A, B"; with nothing
    // written it starts "Ничего не записано в F".
    QString text = written.isEmpty() ? QStringLiteral("Ничего не записано в %1").arg(folder)
                                     : QStringLiteral("Записано в %1: %2").arg(folder, written.join(QStringLiteral(", ")));
    // The kept part is added only when there is something to name, and it follows either start.
    if (!kept.isEmpty())
        text += QStringLiteral("; уже были и оставлены: %1").arg(kept.join(QStringLiteral(", ")));
    return text;
}

} // namespace vornik::launch_texts
