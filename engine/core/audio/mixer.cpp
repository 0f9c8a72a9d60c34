/*
 * Mixes any number of voices into interleaved stereo 16-bit frames at one output rate. start hands
 * out an id for each voice, and callers change a voice through voice(id) between mixes. Each mix
 * call adds every unpaused voice's interpolated, panned samples into double sums, then clips them
 * to 16 bits. A voice that reaches its end during mix is erased, so its id then finds nothing.
 */
#include "engine/core/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vornik::engine {

namespace {

// The sound's value at the frame, both channels of a stereo sound taken together: a sound from one
// point of the map comes from one side.
double ValueAt(const DecodedSound &sound, std::size_t frame)
{
    if (sound.channels == 1)
        return sound.samples[frame];
    // Stereo is averaged to one value before panning, so its own left-right split is lost.
    return (double(sound.samples[2 * frame]) + sound.samples[2 * frame + 1]) / 2;
}

} // namespace

Mixer::Mixer(int rate) : m_rate(rate) {}

Mixer::VoiceId Mixer::start(Voice voice)
{
    m_voices.emplace(m_next, std::move(voice));
    // Ids only count up from 0, so a stopped voice's id never finds a later voice.
    return m_next++;
}

Voice *Mixer::voice(VoiceId id)
{
    const auto found = m_voices.find(id);
    return found == m_voices.end() ? nullptr : &found->second;
}

const Voice *Mixer::voice(VoiceId id) const
{
    const auto found = m_voices.find(id);
    return found == m_voices.end() ? nullptr : &found->second;
}

void Mixer::stop(VoiceId id)
{
    m_voices.erase(id);
}

bool Mixer::add(Voice &voice, std::vector<double> &sums) const
{
    const DecodedSound &sound = *voice.sound;
    const auto frames = std::int64_t(sound.frames());
    // Length is in position units, frames times the output rate: a one-second 22050 Hz sound at
    // 44100 has length 22050 × 44100, reached after 44100 output frames of 22050 steps each.
    const std::int64_t length = frames * m_rate;
    if (frames == 0)
        return false;
    // Pan -1 gives angle 0, all gain on the left; pan 0 gives pi/4, about 0.707 of the gain each
    // side; cos² + sin² = 1 keeps the power equal.
    const double angle = (std::clamp(voice.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double left = voice.gain * std::cos(angle);
    const double right = voice.gain * std::sin(angle);
    for (std::size_t out = 0; out < sums.size(); out += 2) {
        if (voice.position >= length) {
            if (!voice.loops)
                return false;
            // Wrapping keeps the remainder, so a loop keeps the fraction of a frame it had
            // reached.
            voice.position %= length;
        }
        const std::int64_t frame = voice.position / m_rate;
        const double between = double(voice.position % m_rate) / m_rate;
        // At the last frame a loop interpolates towards its first frame; a sound played once holds
        // its last value.
        const std::int64_t next = frame + 1 < frames ? frame + 1 : (voice.loops ? 0 : frame);
        const double value = ValueAt(sound, std::size_t(frame)) * (1 - between) + ValueAt(sound, std::size_t(next)) * between;
        sums[out] += value * left;
        sums[out + 1] += value * right;
        voice.position += sound.rate;
    }
    // Checked after the block, so a voice ending exactly at its end is dropped in this mix rather
    // than on the next.
    return voice.loops || voice.position < length;
}

std::vector<std::int16_t> Mixer::mix(int frames)
{
    std::vector<double> sums(2 * std::size_t(std::max(frames, 0)), 0.0);
    for (auto voice = m_voices.begin(); voice != m_voices.end();) {
        // Paused voices are not added, so their position stays, and they are kept.
        if (voice->second.paused || add(voice->second, sums))
            ++voice;
        else
            voice = m_voices.erase(voice);
    }
    std::vector<std::int16_t> samples(sums.size());
    std::transform(sums.begin(), sums.end(), samples.begin(), [](double sum) {
        // Each side's sum is rounded and clipped, so loud voices together saturate instead of
        // wrapping around.
        return std::int16_t(std::clamp(std::lround(sum), -32768L, 32767L));
    });
    return samples;
}

} // namespace vornik::engine
