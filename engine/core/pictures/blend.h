#pragma once

#include "engine/core/pictures/picture.h"

#include <emmintrin.h>

namespace vornik::pictures {

// The channels of `over`, of alpha a, and of `under`, which shows through with the share given;
// total is the result's alpha times 255.
inline Pixel Mixed(Pixel under, Pixel over, int a, int underShare, int total)
{
    const auto channel = [&](int o, int u) { return (o * a * 255 + u * underShare + total / 2) / total; };
    return Rgb(channel(RedOf(over), RedOf(under)), channel(GreenOf(over), GreenOf(under)),
               channel(BlueOf(over), BlueOf(under)), (total + 127) / 255);
}

// `over` laid on `under` with its alpha scaled by coverage (0 to 255), in whole numbers so that
// every target gets the same pixel.
inline Pixel Blend(Pixel under, Pixel over, int coverage)
{
    const int a = (AlphaOf(over) * coverage + 127) / 255;
    if (a == 0)
        return under;
    if (a == 255)
        return over | 0xff000000;
    const int underA = AlphaOf(under);
    // Under an opaque pixel, as every pixel of a frame is, the sum is always the same: a division
    // by a constant is a multiplication, where a division by a variable costs as much as the
    // rest of the blend.
    if (underA == 255)
        return Mixed(under, over, a, 255 * (255 - a), 255 * 255);
    const int underShare = underA * (255 - a);
    return Mixed(under, over, a, underShare, a * 255 + underShare);
}

// Each 16-bit lane over 255, rounded down, for lanes up to 65,279: a shift instead of a division.
inline __m128i LanesOver255(__m128i lanes)
{
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lanes, _mm_set1_epi16(1)), _mm_srli_epi16(lanes, 8)), 8);
}

// Two pixels of `over`, in the low half, laid on two opaque pixels as Blend lays each, in the
// processor's wide registers. Under an opaque pixel Blend's sum comes to (o·a + u·(255 − a) + 127)
// over 255 for each channel, which whole numbers of 16 bits hold; a full-screen see-through
// picture (the damage one) takes a third of the time this way.
inline __m128i BlendPairOntoOpaque(__m128i under, __m128i over, int coverage)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i rounding = _mm_set1_epi16(127);
    const __m128i u = _mm_unpacklo_epi8(under, zero);
    const __m128i o = _mm_unpacklo_epi8(over, zero);
    // Each pixel's alpha in the four lanes of its channels.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(o, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i a = LanesOver255(_mm_add_epi16(_mm_mullo_epi16(alpha, _mm_set1_epi16(short(coverage))), rounding));
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(o, a), _mm_mullo_epi16(u, _mm_sub_epi16(_mm_set1_epi16(255), a)));
    const __m128i mixed = LanesOver255(_mm_add_epi16(sum, rounding));
    return _mm_or_si128(_mm_packus_epi16(mixed, mixed), _mm_set1_epi32(int(0xff000000)));
}

} // namespace vornik::pictures
