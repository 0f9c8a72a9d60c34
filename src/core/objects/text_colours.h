#pragma once

#include <QColor>
#include <QStringList>

namespace vornik {

// The colours of the player's screen numbers, by the index the settings file stores: the entries
// of the player editor's colour lists, and the colour each stands for.
const QStringList &TextColourNames();
// An index outside the list gives the first colour, white.
QColor TextColour(int index);

} // namespace vornik
