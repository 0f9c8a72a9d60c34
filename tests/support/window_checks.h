#pragma once

#include <QString>

class QWidget;

namespace vornik::test {

// What is wrong with a shown editor window that should be a tool window of the owner, on top and
// centred over it; empty when nothing is.
QString ToolWindowFault(const QWidget &window, const QWidget &owner);

} // namespace vornik::test
