#include "platform/media/SoundConverter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace platform::media {
namespace {

// A mono frame of silence in 16-bit samples at the given rate.
FramePtr SilentFrame(int rate, int samples) {
    FramePtr frame(av_frame_alloc());
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = rate;
    frame->nb_samples = samples;
    av_channel_layout_default(&frame->ch_layout, 1);
    EXPECT_EQ(av_frame_get_buffer(frame.get(), 0), 0);
    av_samples_set_silence(frame->extended_data, 0, samples, 1, AV_SAMPLE_FMT_S16);
    return frame;
}

TEST(SoundConverterTest, ASoundOfItsErasRateBecomesTheOutputsPcm) {
    SoundConverter converter{PcmFormat{44100, 2}};
    std::vector<std::int16_t> pcm;
    ASSERT_TRUE(converter.Convert(*SilentFrame(22050, 2205), pcm));
    // The resampler may hold back a few samples of its filter's delay.
    EXPECT_GT(pcm.size(), 2u * 4000);
    EXPECT_LE(pcm.size(), 2u * 4410);
}

// A file that claims a rate of millions would keep the decoding thread in the resampler's set-up for most of
// a minute, one of a few hertz would have one frame resampled into hundreds of megabytes (both found by the
// media fuzzer).
class ImpossibleRateTest : public testing::TestWithParam<int> {};

TEST_P(ImpossibleRateTest, IsRefusedNotResampled) {
    SoundConverter converter{PcmFormat{44100, 2}};
    std::vector<std::int16_t> pcm;
    EXPECT_FALSE(converter.Convert(*SilentFrame(GetParam(), 4096), pcm));
    EXPECT_TRUE(pcm.empty());
}

INSTANTIATE_TEST_SUITE_P(Rates, ImpossibleRateTest, testing::Values(200'000'000, 1, 999));

TEST(SoundConverterTest, AFrameOfMoreThanTenSecondsIsRefused) {
    SoundConverter converter{PcmFormat{44100, 2}};
    std::vector<std::int16_t> pcm;
    EXPECT_FALSE(converter.Convert(*SilentFrame(8000, 8000 * 11), pcm));
    EXPECT_TRUE(pcm.empty());
}

} // namespace
} // namespace platform::media
