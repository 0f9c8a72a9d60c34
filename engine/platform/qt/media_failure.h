#pragma once

#include <QString>

#include <functional>

class QMediaPlayer;

namespace vornik::engine {

// Tells, once, why the player cannot play its source when it finds out: the media layer's reason,
// or that the file's format is not supported when the layer gives none.
void TellMediaFailure(QMediaPlayer &player, const std::function<void(const QString &reason)> &tell);

} // namespace vornik::engine
