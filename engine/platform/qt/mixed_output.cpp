/*
 * Feeds the mixer's frames to the sound device on a 20 ms timer, each time as many frames as the
 * device buffer has room for. When there is no sink, or the sink fails, the frames due by the
 * elapsed time are mixed and dropped, so the mixer keeps pace with the clock. The mixer and the
 * clock take the rate of the chosen format, which requires m_format to be initialised before them.
 */
#include "engine/platform/qt/mixed_output.h"

#include <QMediaDevices>

#include <algorithm>

namespace vornik::engine {

namespace {

constexpr int kFeedMilliseconds = 20;
// An 80 ms buffer fed every 20 ms holds about four feeds, so a change is heard within 80 ms.
constexpr int kBufferMilliseconds = 80;

// Stereo 16-bit at the mixer's rate, or at the device's own when it does not take that one.
QAudioFormat FormatFor(const QAudioDevice &device)
{
    QAudioFormat format;
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(Mixer::kRate);
    // A null device keeps the mixer's rate; a device that refuses it gets its preferred rate, and
    // if it refuses that too the constructor opens no sink.
    if (!device.isNull() && !device.isFormatSupported(format))
        format.setSampleRate(device.preferredFormat().sampleRate());
    return format;
}

} // namespace

MixedOutput::MixedOutput() : MixedOutput(QMediaDevices::defaultAudioOutput()) {}

MixedOutput::MixedOutput(const QAudioDevice &device) : m_format(FormatFor(device)), m_mixer(m_format.sampleRate()), m_clock(m_format.sampleRate())
{
    if (!device.isNull() && device.isFormatSupported(m_format)) {
        m_sink = std::make_unique<QAudioSink>(device, m_format);
        m_sink->setBufferSize(m_format.bytesForDuration(kBufferMilliseconds * 1000));
        m_device = m_sink->start();
        // With no push device the sink is useless; dropping it sends feed to the clock path.
        if (!m_device)
            m_sink.reset();
    }
    m_elapsed.start();
    QObject::connect(&m_timer, &QTimer::timeout, [this] { feed(); });
    m_timer.start(kFeedMilliseconds);
}

MixedOutput::~MixedOutput()
{
    if (m_sink)
        m_sink->stop();
}

void MixedOutput::feed()
{
    // A sink in error is dropped for good, and from then on the clock decides how much to mix.
    if (m_sink && m_sink->error() != QAudio::NoError)
        m_sink.reset();
    // Free bytes are capped at the buffer size and turned into frames, e.g. 3840 bytes of stereo
    // Int16 (4 bytes a frame) give 960 frames.
    const qint64 frames = m_sink ? m_format.framesForBytes(std::min(m_sink->bytesFree(), m_sink->bufferSize())) : m_clock.due(m_elapsed.elapsed());
    m_clock.gaveOut(frames);
    if (frames <= 0)
        return;
    // Mixing happens even without a sink so that voices still advance and end.
    const std::vector<std::int16_t> mixed = m_mixer.mix(int(frames));
    if (m_sink)
        m_device->write(reinterpret_cast<const char *>(mixed.data()), qint64(mixed.size() * sizeof(std::int16_t)));
}

} // namespace vornik::engine
