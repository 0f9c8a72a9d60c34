#pragma once

#include <QString>

namespace vornik {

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
};

// The filter most sound choices use.
inline const QString kSupportedSoundsFilter = QStringLiteral("Поддерживаемые форматы|*.mp3;*.wav;*.wave;*.mid;*.midi;*.wma");

} // namespace vornik
