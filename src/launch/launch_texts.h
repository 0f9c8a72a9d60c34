#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// What launches and exports tell the user, formed here and nowhere else.
namespace vornik::launch_texts {

QString mapTestStarted(const QString &mapName, int level, const QString &folder);
QString mapTestFromPointStarted(const QString &mapName, QPoint gridPoint, const QString &folder);
QString gameTestStarted(const QString &folder);
QString engineNotStarted(const QString &engine);
// The files an export wrote and those it kept because they were there already.
QString exported(const QStringList &written, const QStringList &kept, const QString &folder);

} // namespace vornik::launch_texts
