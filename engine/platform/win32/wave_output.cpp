#include "engine/platform/win32/wave_output.h"

#include <algorithm>

namespace vornik::engine::win32 {

namespace {

// About 30 ms a buffer: four of them outlast a late frame or two of the game's 16 ms.
constexpr int kBufferFrames = Mixer::kRate * 30 / 1000;
constexpr int kChannels = 2;

WAVEFORMATEX StereoFormat()
{
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = kChannels;
    format.nSamplesPerSec = Mixer::kRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = WORD(kChannels * sizeof(std::int16_t));
    format.nAvgBytesPerSec = DWORD(Mixer::kRate) * format.nBlockAlign;
    return format;
}

} // namespace

WaveOutput::WaveOutput()
{
    const WAVEFORMATEX format = StereoFormat();
    if (waveOutOpen(&m_device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        m_device = nullptr;
        return;
    }
    for (Buffer &buffer : m_buffers) {
        buffer.samples.assign(std::size_t(kBufferFrames * kChannels), 0);
        buffer.header.lpData = reinterpret_cast<LPSTR>(buffer.samples.data());
        buffer.header.dwBufferLength = DWORD(buffer.samples.size() * sizeof(std::int16_t));
        if (waveOutPrepareHeader(m_device, &buffer.header, sizeof buffer.header) != MMSYSERR_NOERROR || !write(buffer)) {
            close();
            return;
        }
    }
}

WaveOutput::~WaveOutput()
{
    close();
}

void WaveOutput::close()
{
    if (m_device == nullptr)
        return;
    // The device gives every buffer back before they are let go.
    waveOutReset(m_device);
    for (Buffer &buffer : m_buffers)
        if (buffer.header.dwFlags & WHDR_PREPARED)
            waveOutUnprepareHeader(m_device, &buffer.header, sizeof buffer.header);
    waveOutClose(m_device);
    m_device = nullptr;
}

bool WaveOutput::write(Buffer &buffer)
{
    const std::vector<std::int16_t> mixed = m_mixer.mix(kBufferFrames);
    std::copy(mixed.begin(), mixed.end(), buffer.samples.begin());
    m_clock.gaveOut(kBufferFrames);
    return waveOutWrite(m_device, &buffer.header, sizeof buffer.header) == MMSYSERR_NOERROR;
}

void WaveOutput::feed()
{
    // The device plays the buffers in the order they were queued and they are queued round in turn,
    // so the one played next in that round is the first to come back.
    for (int refilled = 0; refilled < kBuffers && m_device != nullptr; ++refilled) {
        Buffer &buffer = m_buffers[std::size_t(m_next)];
        if (!(buffer.header.dwFlags & WHDR_DONE))
            break;
        if (!write(buffer))
            close();
        m_next = (m_next + 1) % kBuffers;
    }
    if (m_device != nullptr)
        return;
    // After a long stall (the window dragged, the machine asleep) the frames come a second at a time.
    std::int64_t frames = m_clock.due(m_elapsed.elapsedMs());
    m_clock.gaveOut(frames);
    for (; frames > 0; frames -= Mixer::kRate)
        m_mixer.mix(int(std::min<std::int64_t>(frames, Mixer::kRate)));
}

} // namespace vornik::engine::win32
