#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/world/light_map.h"
#include "engine/core/world/units.h"

#include <algorithm>

#include <emmintrin.h>

namespace vornik::engine {

// How much of a spot's light is left at its distance from the eye: far things fade into the dark.
// A floor row lies at one distance, so it asks once for the whole row.
inline double ClearnessAt(double distance)
{
    constexpr double kFogDistance = 24 * kGridStep;
    constexpr double kDarkest = 0.25;
    return std::max(kDarkest, 1 - distance / kFogDistance);
}

inline Shade Dimmed(const Shade &light, double clearness)
{
    return {int(light.red * clearness), int(light.green * clearness), int(light.blue * clearness)};
}

// The light of a spot dimmed by its distance from the eye.
inline Shade ShadeAt(const Shade &light, double distance)
{
    return Dimmed(light, ClearnessAt(distance));
}

// A shade as the processor applies it to texels: each channel's factor in the 16-bit lane that
// channel's byte of a texel widens to, for two texels side by side. The renderer lights every pixel
// of the view this way, a few instructions for a pair instead of a dozen for each.
class TexelShade {
public:
    // Black, until a shade is given.
    TexelShade() : m_factors(_mm_setzero_si128()) {}
    explicit TexelShade(const Shade &shade)
        : m_factors(_mm_setr_epi16(short(shade.blue), short(shade.green), short(shade.red), 0, short(shade.blue),
                                   short(shade.green), short(shade.red), 0))
    {
    }

    // Two texels in the low half, lit: each channel times its factor (0 to 512, from the light
    // map) over 256, at most 255, and opaque. A byte widened into the high half of its lane is the
    // channel times 256, so the high half of its product with the factor is the channel times the
    // factor over 256; packing the lanes back into bytes keeps them at 255.
    __m128i pair(__m128i texels) const
    {
        const __m128i wide = _mm_unpacklo_epi8(_mm_setzero_si128(), texels);
        const __m128i lit = _mm_mulhi_epu16(wide, m_factors);
        return _mm_or_si128(_mm_packus_epi16(lit, lit), _mm_set1_epi32(int(0xff000000)));
    }

    pictures::Pixel operator()(pictures::Pixel texel) const
    {
        return pictures::Pixel(_mm_cvtsi128_si32(pair(_mm_cvtsi32_si128(int(texel)))));
    }

private:
    __m128i m_factors;
};

} // namespace vornik::engine
