/*
 * Configures ObjectEditor for the video and audio kinds. The video editor hands its clip to a
 * VideoMedia made from the editor's services and staging folder. The audio editor has a sound
 * group and settings, and its own texts for the saving and finishing steps.
 */
#include "editors/media_editors.h"

#include "core/catalogue/kinds.h"
#include "editors/video_media.h"

namespace vornik {

TP_Video::TP_Video(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kVideo,
                    .caption = QStringLiteral("Настройка видеоролика:"),
                    .resizable = true,
                    .settingsGroup = QStringLiteral("Настройка:"),
                    .media = [](EditorServices &shared, const QString &staging) { return std::make_unique<VideoMedia>(shared, staging); }},
                   parent)
{
}

TP_Audio::TP_Audio(EditorServices &services, QWidget *parent)
    : ObjectEditor(services,
                   {.kind = kinds::kAudio,
                    .caption = QStringLiteral("Настройка аудио:"),
                    .resizable = true,
                    .soundGroup = QStringLiteral("Звук проигрывания:"),
                    // The dialog offers four of the sound extensions; the other two are still found.
                    .soundFilter = QStringLiteral("Поддерживаемые форматы|*.mp3;*.wav;*.mid;*.wma"),
                    .settingsGroup = QStringLiteral("Настройка проигнрывания:"),
                    .savingText = QStringLiteral("Подготовка сохранения..."),
                    .finishingText = QStringLiteral("Завершающий этап сохранения...")},
                   parent)
{
}

} // namespace vornik
