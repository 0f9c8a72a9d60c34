#pragma once

#include "engine/core/audio/wav_file.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vornik::engine {

// A sound being played by the mixer.
struct Voice {
    std::shared_ptr<const DecodedSound> sound;
    double gain = 1;   // 1 as loud as the file
    double pan = 0;    // -1 all on the left, 1 all on the right
    bool loops = false;
    bool paused = false;   // kept where it stopped and left out of the mix
    // How far into its sound the voice is, in steps of 1/(output rate) of the sound's frame: each
    // frame mixed moves it on by the sound's own rate, so converting the rate never drifts.
    std::int64_t position = 0;
};

// Mixes voices into interleaved stereo 16-bit frames at one rate: each voice at its gain, split
// between the sides at equal power, its rate converted by linear interpolation, the sum clipped to
// the 16-bit range. A voice played once is dropped when it ends; a looping one wraps. Gain, pan and
// pause set on a voice between two mixes take effect on the next.
class Mixer {
public:
    static constexpr int kRate = 44100;
    using VoiceId = int;

    explicit Mixer(int rate = kRate);
    int rate() const { return m_rate; }
    VoiceId start(Voice voice);
    // The voice, or none once it ended or was stopped.
    Voice *voice(VoiceId id);
    const Voice *voice(VoiceId id) const;
    void stop(VoiceId id);
    // The next frames, left and right of each side by side.
    std::vector<std::int16_t> mix(int frames);

private:
    // Adds the voice into the sums; false when it came to its end.
    bool add(Voice &voice, std::vector<double> &sums) const;

    int m_rate;
    VoiceId m_next = 0;
    std::map<VoiceId, Voice> m_voices;
};

} // namespace vornik::engine
