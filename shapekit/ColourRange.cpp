#include "shapekit/ColourRange.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace shapekit {

namespace {

std::uint8_t CappedSum(std::uint8_t value, std::uint8_t add) {
    return static_cast<std::uint8_t>(std::min(value + add, 255));
}

} // namespace

ColourRange::ColourRange(Colour low, Colour tolerance)
    : lowPixel_(low.Pixel32()),
      highPixel_(Colour(CappedSum(low.Red(), tolerance.Red()), CappedSum(low.Green(), tolerance.Green()),
                        CappedSum(low.Blue(), tolerance.Blue()))
                     .Pixel32() |
                 0xFF000000) {}

bool ColourRange::Contains(std::uint32_t pixel) const {
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t component = pixel >> shift & 0xFF;
        if (component < (lowPixel_ >> shift & 0xFF) || component > (highPixel_ >> shift & 0xFF)) {
            return false;
        }
    }
    return true;
}

// Sixteen pixels at a time where the processor has SSE2 (every x86-64 does), one by one for the rest.
std::uint64_t ColourRange::OpaqueBits(const std::uint32_t* pixels, int count) const {
    int i = 0;
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    bits = OpaqueBitsSse2(pixels, count, i);
#endif
    for (; i < count; ++i) {
        bits |= std::uint64_t{!Contains(pixels[i])} << i;
    }
    return bits;
}

#if defined(__SSE2__)
// Each byte is compared with its own ends (the unused high byte spans everything); a pixel is inside when all
// four of its bytes are. The 32-bit lanes of four vectors pack down to sixteen bytes and then to sixteen
// bits.
std::uint64_t ColourRange::OpaqueBitsSse2(const std::uint32_t* pixels, int count, int& done) const {
    const __m128i low = _mm_set1_epi32(static_cast<int>(lowPixel_));
    const __m128i high = _mm_set1_epi32(static_cast<int>(highPixel_));
    const __m128i all = _mm_set1_epi32(-1);
    auto inside = [&](const std::uint32_t* four) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
        const __m128i aboveLow = _mm_cmpeq_epi8(_mm_max_epu8(bytes, low), bytes);
        const __m128i belowHigh = _mm_cmpeq_epi8(_mm_min_epu8(bytes, high), bytes);
        return _mm_cmpeq_epi32(_mm_and_si128(aboveLow, belowHigh), all);
    };
    std::uint64_t bits = 0;
    done = 0;
    for (; done + 16 <= count; done += 16) {
        const __m128i first = _mm_packs_epi32(inside(pixels + done), inside(pixels + done + 4));
        const __m128i second = _mm_packs_epi32(inside(pixels + done + 8), inside(pixels + done + 12));
        const auto insideBits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(first, second)));
        bits |= std::uint64_t{~insideBits & 0xFFFF} << done;
    }
    return bits;
}
#endif

} // namespace shapekit
