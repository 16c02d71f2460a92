#pragma once

#include "components/common/SpokenSound.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace components {

// What the Speak tool draws and compares of a spoken phrase: frames of 40 ms every 10 ms, each with its
// loudness and its pitch.
struct SpeechFrame {
    // Loudness in decibels below full scale (0 is the loudest a sound can be).
    double Energy = 0;
    // The fundamental frequency in hertz; 0 where the frame is not voiced.
    double Pitch = 0;
};

class SpeechAnalysis {
public:
    static constexpr double kFrameSeconds = 0.04;
    static constexpr double kHopSeconds = 0.01;
    static constexpr double kLowestPitch = 70;
    static constexpr double kHighestPitch = 400;

    static std::vector<SpeechFrame> Frames(const SpokenSound& sound);
    // The pitch of one frame by the difference function of its lags (YIN): the first lag whose normalised
    // difference dips below a threshold, refined between its neighbours; 0 when no lag is periodic enough
    // or the frame is too quiet.
    static double PitchOf(std::span<const float> frame, int rate);
};

// The learner's attempt set against the model: both trimmed to where they speak, then aligned in time by
// dynamic time warping over their frames' loudness (relative to each one's loudest) and pitch (in semitones
// from each one's middle pitch), so that a slower or a higher voice is no fault.
struct SpeechComparison {
    // The loudest frame of a recording must be at least this loud, and it must speak for a quarter of a
    // second, or the recording is no speech.
    static constexpr double kQuietestSpeech = -45;
    static constexpr double kShortestSpeechSeconds = 0.25;

    // Why a recording cannot be compared ("silence"), nothing when it can.
    static std::optional<std::string> RefusalOf(const std::vector<SpeechFrame>& frames);

    struct Alignment {
        // Pairs of frame indexes (model, attempt) of the spoken parts, from their starts to their ends.
        std::vector<std::pair<size_t, size_t>> Path;
        // The mean distance of the aligned frames: 0 is the same, about 1 is unlike.
        double Cost = 0;
        // Where the spoken parts begin and end in the frames given.
        std::pair<size_t, size_t> ModelSpoken;
        std::pair<size_t, size_t> AttemptSpoken;
    };
    static Alignment Align(const std::vector<SpeechFrame>& model, const std::vector<SpeechFrame>& attempt);
    // The attempt's frames on the model's time: for each spoken frame of the model, the first attempt frame
    // aligned to it.
    static std::vector<SpeechFrame> OnModelTime(const Alignment& alignment,
                                                const std::vector<SpeechFrame>& attempt);
    // What the learner is told of an alignment's cost.
    static std::string Verdict(double cost);
};

// A sound's frames drawn as rows of text, for a label in a fixed-width font: the loudness as shaded columns
// rising from the foot, the pitch as a dot on them (higher rows are higher pitch, within an octave and a
// half around the middle pitch).
std::vector<std::string> WaveformRows(const std::vector<SpeechFrame>& frames, size_t columns, size_t rows);

} // namespace components
