#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace vornik::engine {

// How a map ends.
enum class Outcome { Playing, MapFinished, GameWon, PlayerDied };

// What the ticks since the last look brought about, for the session and the window.
struct TickEvents {
    std::vector<QString> sounds;   // each plays once
    // Every sound started before these ones stops: the map changed or play stopped.
    bool silence = false;
    // A map began: the looping sounds kept from before start from their beginning when they come again.
    bool mapStarted = false;
    QStringList messages;
    // A video clip to show now; the game waits until it is over.
    QString video;
    Outcome outcome = Outcome::Playing;

    void play(const QString &file);
    void end(Outcome how);
};

} // namespace vornik::engine
