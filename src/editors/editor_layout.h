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
    bool centredOnDesktop = false; // false: centred over the main window
    QString iconGroup = QStringLiteral("Иконка:");
    QString textureGroup{};       // empty: the kind has no texture
    QString soundGroup{};         // empty: the kind has no sound
    QString soundFilter{};        // the sound choice's filter; empty shows every file
    QString settingsGroup{};      // empty: the kind has no settings block
    // The progress text of the opening.
    QString openingText = QStringLiteral("Подготовка открытия");
    // The progress texts of the save: while the files are written, and, when not empty, while the
    // placed icons are refreshed (the banner then stays up until the refresh hides it).
    QString savingText = QStringLiteral("Подготовка сохранения");
    QString finishingText{};
    QString notesText = QStringLiteral("Любая ваша информация о аптечке"); // before the first opening
    int notesHeight = 0;          // 0: the notes take their own height; a big window keeps them short
    // The kind's own files and controls beyond the frame's; none for most kinds. Files the kind
    // stages go into the window's staging folder, given with the services.
    std::function<std::unique_ptr<KindMedia>(EditorServices &, const QString &stagingFolder)> media{};
};

// The captions of the buttons that most groups have.
inline const QString kLoadButton = QStringLiteral("Загрузить");
inline const QString kSaveButton = QStringLiteral("Сохранить");
inline const QString kChangeButton = QStringLiteral("Изменить");
inline const QString kPlayButton = QStringLiteral("Проиграть");
inline const QString kStopButton = QStringLiteral("Стоп");
inline const QString kRemoveButton = QStringLiteral("Удалить");

// The filter most sound choices use.
inline const QString kSupportedSoundsFilter = QStringLiteral("Поддерживаемые форматы|*.mp3;*.wav;*.wave;*.mid;*.midi;*.wma");

} // namespace vornik
