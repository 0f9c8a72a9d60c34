#pragma once

#include "engine/core/audio/mix_clock.h"
#include "engine/core/audio/mixer.h"
#include "engine/platform/win32/game_clock.h"

#include <windows.h>

#include <mmsystem.h>

#include <array>
#include <cstdint>
#include <vector>

namespace vornik::engine::win32 {

// Plays the mixer through the system's wave output, 44100 Hz stereo 16-bit, without a thread of its
// own: a few short buffers queue on the device, and each the device has played is filled again with
// frames mixed just then, so a change of loudness or side is heard within about a buffer. Without a
// device (or when it fails) the mixer goes on by the clock all the same and its frames are dropped:
// sounds still end and loops still move on, and nothing fails.
class WaveOutput {
public:
    WaveOutput();
    ~WaveOutput();
    WaveOutput(const WaveOutput &) = delete;
    WaveOutput &operator=(const WaveOutput &) = delete;

    Mixer &mixer() { return m_mixer; }
    const Mixer &mixer() const { return m_mixer; }
    // Refills the buffers the device has played, or mixes the frames the clock says are due; called
    // once a frame, often enough that the device's queue does not run dry.
    void feed();

private:
    static constexpr int kBuffers = 4;

    struct Buffer {
        WAVEHDR header{};
        std::vector<std::int16_t> samples;
    };
    // Mixes the buffer's frames and queues it on the device; false when the device refuses it.
    bool write(Buffer &buffer);
    void close();

    Mixer m_mixer;
    MixClock m_clock{Mixer::kRate};
    GameClock m_elapsed;
    HWAVEOUT m_device = nullptr;
    std::array<Buffer, kBuffers> m_buffers;
    int m_next = 0;   // the buffer the device plays first, so the buffers keep their order
};

} // namespace vornik::engine::win32
