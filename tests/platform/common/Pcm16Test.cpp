/*
 * Checks that signed 16-bit little-endian samples are divided by 32768, so that the lowest value
 * gives exactly -1 and the highest just under 1.
 */
#include "platform/common/Pcm16.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform::common::test {
namespace {

TEST(Pcm16Test, LittleEndianSamplesBecomeNumbersFromMinusOneToOne) {
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // The first pair is 0x8000, or -32768.
    const std::string bytes("\x00\x80"
                            "\xFF\x7F"
                            "\x01\x00"
                            "\xFF\xFF"
                            "\x05",
                            9);
    EXPECT_EQ(SamplesOfPcm16(bytes.data(), bytes.size()),
              (std::vector<float>{-1.0f, 32767.0f / 32768.0f, 1.0f / 32768.0f, -1.0f / 32768.0f}))
        << "a byte left over is no sample";
}

} // namespace
} // namespace platform::common::test
