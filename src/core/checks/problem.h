#pragma once

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace vornik {

// How bad a problem is. Blocking ones keep the game from starting at all (no player, a map that
// cannot be read); errors spoil play; warnings are worth a look.
enum class Severity { Blocking, Error, Warning };

// One line of the check list: where the problem is and what it is.
struct Problem {
    Severity severity = Severity::Warning;
    QString map;                      // empty for a problem of the whole game
    QString tag;                      // the copy's or the object's kind tag; empty when none
    std::optional<QPoint> position;   // the copy's position on the map; none when not about a copy
    QString text;

    bool operator==(const Problem &other) const = default;
};

using Problems = std::vector<Problem>;

// "Игра не запустится", "Ошибка", "Замечание".
QString SeverityText(Severity severity);

} // namespace vornik
