#pragma once

#include "engine/core/audio/mix_clock.h"
#include "engine/core/audio/mixer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace vornik::engine {

// Plays the mixer through the sound device, pushed: a timer tops the device's small buffer up with
// frames mixed just then, so a change of loudness or side is heard within that buffer. Without a
// device (or when it fails) the mixer goes on by the clock all the same and its frames are dropped:
// sounds still end and loops still move on, and nothing fails.
class MixedOutput {
public:
    MixedOutput();
    ~MixedOutput();
    Mixer &mixer() { return m_mixer; }
    const Mixer &mixer() const { return m_mixer; }

private:
    explicit MixedOutput(const QAudioDevice &device);
    void feed();

    QAudioFormat m_format;
    Mixer m_mixer;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_device = nullptr;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    MixClock m_clock;   // without a device: how far the mixer should have come
};

} // namespace vornik::engine
