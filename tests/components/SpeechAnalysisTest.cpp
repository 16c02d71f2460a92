/*
 * Checks pitch finding, the alignment of two spoken phrases and the refusal of recordings that
 * hold no phrase. Recordings are read from SPEECH_DIR, turned into a SpokenSound and cut into
 * frames; those frames are what the comparison aligns or refuses. Tones and noise are made in code
 * where the right answer must be known exactly.
 */
#include "components/common/SpeechAnalysis.h"

#include "platform/system/FileContent.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace components::test {
namespace {

constexpr int kRate = 22050;

// The function returns a value, so ASSERT cannot be used here: a missing or unreadable recording
// is marked as a failure and the caller goes on with a default sound.
SpokenSound Spoken(const std::string& name) {
    const std::optional<std::string> bytes =
        platform::system::ReadFileContent(std::filesystem::path(SPEECH_DIR) / (name + ".wav"));
    EXPECT_TRUE(bytes) << name;
    const std::optional<SpokenSound> sound = SpokenSound::FromWave(bytes.value_or(""));
    EXPECT_TRUE(sound) << name;
    return sound.value_or(SpokenSound{});
}

std::vector<SpeechFrame> FramesOf(const std::string& name) {
    return SpeechAnalysis::Frames(Spoken(name));
}

// A tone of that pitch with two overtones, as a voice has, or white noise.
std::vector<float> Tone(double pitch, double seconds = 0.04) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * pitch * static_cast<double>(i) / kRate;
        // The three amplitudes add up to 0.85, so no sample can leave the range -1 to 1. At 0.04
        // seconds a frame has 882 samples, which is 3.4 periods of the lowest pitch tested, 85.
        samples[i] = static_cast<float>(0.5 * std::sin(phase) + 0.25 * std::sin(2 * phase) +
                                        0.1 * std::sin(3 * phase));
    }
    return samples;
}

struct PitchCase {
    std::string Name;
    double Pitch; // 0: noise
};

class PitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(PitchTest, FindsTheFundamentalOfAVoicedFrameAndNoneInNoise) {
    std::vector<float> frame;
    if (GetParam().Pitch > 0) {
        frame = Tone(GetParam().Pitch);
    } else {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
        frame.resize(static_cast<size_t>(0.04 * kRate));
        for (float& sample : frame)
            sample = noise(random);
    }
    const double found = SpeechAnalysis::PitchOf(frame, kRate);
    if (GetParam().Pitch > 0)
        EXPECT_NEAR(found, GetParam().Pitch, GetParam().Pitch * 0.01);
    else
        EXPECT_EQ(found, 0);
}

// Each case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, PitchTest,
                         ::testing::Values(PitchCase{"LowMan", 85}, PitchCase{"Man", 120},
                                           PitchCase{"Woman", 210}, PitchCase{"Child", 330},
                                           PitchCase{"Noise", 0}),
                         [](const ::testing::TestParamInfo<PitchCase>& info) { return info.param.Name; });

TEST(SpeechComparisonTest, TheSamePhraseSpokenSlowerAlignsEndToEndWithTheModel) {
    const std::vector<SpeechFrame> model = FramesOf("model");
    const std::vector<SpeechFrame> slower = FramesOf("slower");
    ASSERT_FALSE(SpeechComparison::RefusalOf(slower));

    const SpeechComparison::Alignment alignment = SpeechComparison::Align(model, slower);

    const double modelSpoken =
        static_cast<double>(alignment.ModelSpoken.second - alignment.ModelSpoken.first);
    const double attemptSpoken =
        static_cast<double>(alignment.AttemptSpoken.second - alignment.AttemptSpoken.first);
    EXPECT_NEAR(attemptSpoken / modelSpoken, 1.25, 0.1) << "20 % slower takes a quarter longer";
    // Halfway through the model the attempt is about halfway through too.
    const auto middle = std::ranges::find_if(alignment.Path, [&](const auto& pair) {
        // The path holds pairs of model frame and attempt frame. This picks the first pair at or
        // past half of the model's spoken part, counted from where speech begins and not from the
        // start of the recording.
        return static_cast<double>(pair.first - alignment.ModelSpoken.first) >= modelSpoken / 2;
    });
    ASSERT_NE(middle, alignment.Path.end());
    EXPECT_NEAR(static_cast<double>(middle->second - alignment.AttemptSpoken.first) / attemptSpoken, 0.5,
                0.1);
    RecordProperty("LengthRatio", std::to_string(attemptSpoken / modelSpoken));
    EXPECT_LT(alignment.Cost, 0.25) << alignment.Cost;
}

TEST(SpeechComparisonTest, AnotherPhraseAlignsWorseByAClearMargin) {
    const std::vector<SpeechFrame> model = FramesOf("model");
    const double same = SpeechComparison::Align(model, FramesOf("slower")).Cost;
    const double other = SpeechComparison::Align(model, FramesOf("other")).Cost;
    RecordProperty("SameCost", std::to_string(same));
    RecordProperty("OtherCost", std::to_string(other));
    // The bound is relative to the cost of the same phrase, so it holds the margin between the two
    // and not a fixed cost.
    EXPECT_GT(other, 3 * same) << "same " << same << ", other " << other;
}

TEST(SpeechComparisonTest, ARecordingOfSilenceOrOfACoughIsRefused) {
    SpokenSound silence{kRate, std::vector<float>(kRate * 2, 0.0f)};
    EXPECT_EQ(SpeechComparison::RefusalOf(SpeechAnalysis::Frames(silence)),
              "Nothing was heard: the recording is silence.");
    std::mt19937 random(3);
    std::uniform_real_distribution<float> hiss(-0.002f, 0.002f);
    for (float& sample : silence.Samples)
        sample = hiss(random);
    EXPECT_TRUE(SpeechComparison::RefusalOf(SpeechAnalysis::Frames(silence))) << "a quiet hiss";
    // One second of silence with a tone of a tenth of a second from its middle: samples 11025 up
    // to 13230 of 22050. It is loud enough to be heard, so it is refused for length and not as
    // silence.
    SpokenSound cough{kRate, std::vector<float>(kRate, 0.0f)};
    const std::vector<float> burst = Tone(150, 0.1);
    std::ranges::copy(burst, cough.Samples.begin() + kRate / 2);
    EXPECT_EQ(SpeechComparison::RefusalOf(SpeechAnalysis::Frames(cough)),
              "The recording is too short to be the phrase.");
}

TEST(SpokenSoundTest, ReadsSixteenBitWavesAndRefusesAnythingElse) {
    const SpokenSound model = Spoken("model");
    EXPECT_EQ(model.Rate, kRate);
    EXPECT_GT(model.Seconds(), 1.0);
    EXPECT_FALSE(SpokenSound::FromWave("RIFF\x10\0\0\0WAVEfmt "));
    EXPECT_FALSE(SpokenSound::FromWave("not a wave at all"));
}

} // namespace
} // namespace components::test
