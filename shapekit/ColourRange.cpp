#include "shapekit/ColourRange.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define SHAPEKIT_AVX2 1
#include <immintrin.h>
#endif

namespace shapekit {

namespace {

std::uint8_t CappedSum(std::uint8_t value, std::uint8_t add) {
    return static_cast<std::uint8_t>(std::min(value + add, 255));
}

#if defined(SHAPEKIT_AVX2)
// As the SSE2 path, 32 pixels at a time in whole vectors of 8, for processors that have AVX2; the range test
// is the same byte-wise saturated distance from both ends.
__attribute__((target("avx2"))) void OpaqueBitsAvx2(const std::uint32_t* pixels, int count, int& done,
                                                    std::uint32_t lowPixel, std::uint32_t highPixel,
                                                    std::uint64_t* words) {
    const __m256i low = _mm256_set1_epi32(static_cast<int>(lowPixel));
    const __m256i high = _mm256_set1_epi32(static_cast<int>(highPixel));
    const __m256i zero = _mm256_setzero_si256();
    for (; done + 32 <= count; done += 32) {
        std::uint32_t inside = 0;
        for (int vector = 0; vector < 4; ++vector) {
            const __m256i bytes =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + done + 8 * vector));
            const __m256i beyond =
                _mm256_or_si256(_mm256_subs_epu8(bytes, high), _mm256_subs_epu8(low, bytes));
            const int lanes = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(beyond, zero)));
            inside |= static_cast<std::uint32_t>(lanes) << (8 * vector);
        }
        words[done / 64] |= std::uint64_t{~inside} << (done % 64);
    }
}
#endif

} // namespace

ColourRange::ColourRange(Colour low, Colour tolerance)
    : lowPixel_(low.Pixel32()),
      highPixel_(Colour(CappedSum(low.Red(), tolerance.Red()), CappedSum(low.Green(), tolerance.Green()),
                        CappedSum(low.Blue(), tolerance.Blue()))
                     .Pixel32() |
                 0xFF000000) {
#if defined(SHAPEKIT_AVX2)
    avx2_ = __builtin_cpu_supports("avx2");
#endif
}

bool ColourRange::Contains(std::uint32_t pixel) const {
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t component = pixel >> shift & 0xFF;
        if (component < (lowPixel_ >> shift & 0xFF) || component > (highPixel_ >> shift & 0xFF)) {
            return false;
        }
    }
    return true;
}

std::uint64_t ColourRange::OpaqueBits(const std::uint32_t* pixels, int count) const {
    std::uint64_t bits = 0;
    OpaqueBits(pixels, count, &bits);
    return bits;
}

// Thirty-two pixels at a time where the processor has AVX2, sixteen where it has SSE2 (every x86-64 does),
// one by one for the rest.
void ColourRange::OpaqueBits(const std::uint32_t* pixels, int count, std::uint64_t* words) const {
    std::fill(words, words + (count + 63) / 64, std::uint64_t{0});
    int done = 0;
#if defined(SHAPEKIT_AVX2)
    if (avx2_) {
        OpaqueBitsAvx2(pixels, count, done, lowPixel_, highPixel_, words);
    }
#endif
#if defined(__SSE2__)
    OpaqueBitsSse2(pixels, count, done, words);
#endif
    for (; done < count; ++done) {
        words[done / 64] |= std::uint64_t{!Contains(pixels[done])} << (done % 64);
    }
}

#if defined(__SSE2__)
// Each byte's saturated distance below the low end and above the high end is 0 only inside its range (the
// unused high byte spans everything); a pixel is inside when all four of its bytes are. The 32-bit lanes of
// four vectors pack down to sixteen bytes and then to sixteen bits.
void ColourRange::OpaqueBitsSse2(const std::uint32_t* pixels, int count, int& done,
                                 std::uint64_t* words) const {
    const __m128i low = _mm_set1_epi32(static_cast<int>(lowPixel_));
    const __m128i high = _mm_set1_epi32(static_cast<int>(highPixel_));
    const __m128i zero = _mm_setzero_si128();
    auto inside = [&](const std::uint32_t* four) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
        const __m128i beyond = _mm_or_si128(_mm_subs_epu8(bytes, high), _mm_subs_epu8(low, bytes));
        return _mm_cmpeq_epi32(beyond, zero);
    };
    for (; done + 16 <= count; done += 16) {
        const __m128i first = _mm_packs_epi32(inside(pixels + done), inside(pixels + done + 4));
        const __m128i second = _mm_packs_epi32(inside(pixels + done + 8), inside(pixels + done + 12));
        const auto insideBits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(first, second)));
        words[done / 64] |= std::uint64_t{~insideBits & 0xFFFF} << (done % 64);
    }
}
#endif

} // namespace shapekit
