#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vornik {

class KindMedia;
struct EditorServices;

// How a kind's editor departs from the common frame: its captions and which groups it has. The
// settings block comes from the kind's settings table.
struct EditorLayout {
    QString kind{};
    QString caption{};            // the title before the first opening
    bool resizable = false;
    QString iconGroup = QStringLiteral("Иконка:");
    QString textureGroup{};       // empty: the kind has no texture
    QString soundGroup{};         // empty: the kind has no sound
    QString soundFilter{};        // the sound choice's filter; empty shows every file
    QString settingsGroup{};      // empty: the kind has no settings block
    // The kind's own files and controls beyond the frame's; none for most kinds.
    std::function<std::unique_ptr<KindMedia>(EditorServices &)> media{};
};

// The filter most sound choices use.
inline const QString kSupportedSoundsFilter = QStringLiteral("Поддерживаемые форматы|*.mp3;*.wav;*.wave;*.mid;*.midi;*.wma");

} // namespace vornik
