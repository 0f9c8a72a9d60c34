#include "engine/platform/qt/sound_decoding.h"

#include "engine/core/audio/mixed_sounds.h"
#include "engine/core/audio/mixer.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

namespace vornik::engine {

namespace {

std::optional<SampleFormat> SampleFormatOf(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8:
        return SampleFormat::UInt8;
    case QAudioFormat::Int16:
        return SampleFormat::Int16;
    case QAudioFormat::Int32:
        return SampleFormat::Int32;
    case QAudioFormat::Float:
        return SampleFormat::Float;
    default:
        return std::nullopt;
    }
}

// Decodes the file here, in this thread's own event loop, so that the game's timers do not run
// while it waits.
SoundReading Decode(const QString &file, std::chrono::milliseconds limit)
{
    SoundReading reading;
    QAudioDecoder decoder;
    QEventLoop loop;
    bool over = false;
    const auto end = [&](const std::string &refusal) {
        if (reading.ok())
            reading.refusal = refusal;
        over = true;
        loop.quit();
    };
    const auto take = [&] {
        while (reading.ok() && decoder.bufferAvailable())
            if (!AppendBuffer(reading.sound, decoder.read()))
                end(kSoundInUnknownForm);
    };
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, take);
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] { end({}); });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop,
                     [&] { end(decoder.errorString().isEmpty() ? kSoundNotDecoded : decoder.errorString().toStdString()); });
    QTimer::singleShot(limit, &loop, [&] { end("звук раскодировался слишком долго"); });
    // Asked for a format, the media layer converts what a codec hands over (some give their mono
    // sound as separate planes, which it passes on as they are when asked for none). One channel
    // is all the mixer takes from a sound, heard from one place.
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(Mixer::kRate);
    format.setChannelCount(1);
    decoder.setAudioFormat(format);
    // The game names its files from the project's folder; the decoder takes only whole paths.
    decoder.setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    decoder.start();
    if (!over)
        loop.exec();
    // Buffers handed over just before the end are read too.
    take();
    decoder.stop();
    return reading;
}

} // namespace

bool AppendBuffer(DecodedSound &sound, const QAudioBuffer &buffer)
{
    const QAudioFormat format = buffer.format();
    const std::optional<SampleFormat> samples = SampleFormatOf(format.sampleFormat());
    if (!samples)
        return false;
    const std::string_view bytes(buffer.constData<char>(), std::size_t(buffer.byteCount()));
    return AppendPcm(sound, {format.sampleRate(), format.channelCount(), *samples}, bytes);
}

std::vector<SoundReading> ReadSoundFiles(const std::vector<std::string> &files, std::chrono::milliseconds limit)
{
    return ReadWavOrDecode(files, [limit](const std::vector<std::string> &left) {
        std::vector<SoundReading> readings(left.size());
        // Each worker takes the next file left until none is.
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            for (std::size_t taken = next++; taken < left.size(); taken = next++)
                readings[taken] = Decode(QString::fromStdString(left[taken]), limit);
        };
        const std::size_t workerCount = std::min(left.size(), std::size_t(std::max(2, QThread::idealThreadCount())));
        std::vector<std::unique_ptr<QThread>> workers;
        for (std::size_t i = 0; i < workerCount; ++i) {
            workers.emplace_back(QThread::create(work));
            workers.back()->start();
        }
        for (const auto &worker : workers)
            worker->wait();
        return readings;
    });
}

} // namespace vornik::engine
