#pragma once

#include <QString>

class QGroupBox;
class QPushButton;
class QWidget;

// Finds the controls of an editor window by the captions the user sees.
namespace vornik::test {

// The first group of the window with the caption, nullptr when there is none.
QGroupBox *Group(QWidget &window, const QString &caption);
// The button of a group, or with no group caption the window's own button (the "Сохранить" across
// the bottom); nullptr when there is none.
QPushButton *Button(QWidget &window, const QString &groupCaption, const QString &text);

} // namespace vornik::test
