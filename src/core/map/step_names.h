/*
 * Names each undoable step of the map editor once, so the undo and redo labels read the same
 * wherever a step begins; the selection tool's drag, for one, begins its step with kMoving. As
 * C++17 inline variables, each name is one object shared by every file that includes the header.
 */
#pragma once

#include <QString>

// The names of the undoable steps, shown after "Отменить" and "Повторить".
namespace vornik::steps {

inline const QString kPlacing = QStringLiteral("размещение");
inline const QString kBrush = QStringLiteral("рисование кистью");
inline const QString kMoving = QStringLiteral("перемещение");
inline const QString kErasing = QStringLiteral("стирание");
inline const QString kDeleting = QStringLiteral("удаление");
inline const QString kClearing = QStringLiteral("очистка карты");
inline const QString kResizing = QStringLiteral("изменение размера карты");
inline const QString kCutting = QStringLiteral("вырезание");
inline const QString kPasting = QStringLiteral("вставка");
inline const QString kDuplicating = QStringLiteral("дублирование");
inline const QString kNudging = QStringLiteral("сдвиг");
inline const QString kRectangle = QStringLiteral("рисование прямоугольника");
inline const QString kOutline = QStringLiteral("рисование контура");
inline const QString kLine = QStringLiteral("рисование линии");

} // namespace vornik::steps
