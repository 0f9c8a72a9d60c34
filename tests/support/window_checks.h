#pragma once

#include <QString>

class QWidget;

namespace vornik::test {

// Where a window is centred: over its owner, or on the screen's free area (kept inside it where it
// is bigger than the area).
enum class Centred { OverOwner, OnScreen };

// What is wrong with a shown editor window that should be a tool window of the owner, on top and
// centred; empty when nothing is.
QString ToolWindowFault(const QWidget &window, const QWidget &owner, Centred centred = Centred::OverOwner);

} // namespace vornik::test
