/*
 * Measures the loudness and pitch of recorded speech frame by frame, and compares a learner's
 * attempt with a model. Align trims both recordings to their spoken part, describes each frame
 * relative to its own recording, so that a quieter microphone or a higher voice costs nothing in
 * itself, and finds the cheapest pairing of frames in time order. Verdict words the resulting
 * cost, and OnModelTime uses the pairing to lay the attempt along the model. RefusalOf judges a
 * recording's frames by themselves, and WaveformRows draws them as text.
 */
#include "components/common/SpeechAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace components {

namespace {

constexpr double kSilentFloor = -100;
// Frames quieter than this do not carry a pitch worth tracking.
constexpr double kQuietestVoice = -50;
// A frame counts as voiced only if the normalised difference in PitchOf falls below this at some
// lag.
constexpr double kPeriodicity = 0.15;
// The spoken part of a recording: from the first to the last frame within this many decibels of its
// loudest.
constexpr double kSpokenRange = 30;
constexpr double kEnergyScale = 10;
// In tens of decibels: frames 40 decibels or more below the loudest all count as equally quiet.
constexpr double kDeepestEnergy = -4;
// Together with the scale below this caps the pitch part of a distance at 12 / 6 = 2, so one
// wrongly tracked octave cannot outweigh the rest.
constexpr double kWidestSemitones = 12;
constexpr double kSemitoneScale = 6;
constexpr double kEnergyWeight = 0.5;
constexpr double kPitchWeight = 0.5;
constexpr double kVeryClose = 0.15;
constexpr double kClose = 0.3;
constexpr double kDrawnSemitones = 9;

double EnergyOf(std::span<const float> frame) {
    double sum = 0;
    for (const float sample : frame)
        sum += static_cast<double>(sample) * sample;
    const double mean = frame.empty() ? 0 : sum / static_cast<double>(frame.size());
    // Samples of constant size 1 give 0 decibels and of size 0.1 give -20. Silence and an empty
    // frame get the floor, since zero has no logarithm.
    return mean > 0 ? std::max(10 * std::log10(mean), kSilentFloor) : kSilentFloor;
}

double LoudestOf(const std::vector<SpeechFrame>& frames) {
    double loudest = kSilentFloor;
    for (const SpeechFrame& frame : frames)
        loudest = std::max(loudest, frame.Energy);
    return loudest;
}

// Gives the first frame and the one past the last. Energies of -70, -20, -45 and -60 put the limit
// at -50 and give {1, 3}. Quiet frames between loud ones stay in; only an empty recording gives an
// empty part.
std::pair<size_t, size_t> SpokenPart(const std::vector<SpeechFrame>& frames) {
    const double floor = LoudestOf(frames) - kSpokenRange;
    const auto loud = [&](const SpeechFrame& frame) { return frame.Energy >= floor; };
    const auto first = std::ranges::find_if(frames, loud);
    const auto last = std::ranges::find_if(frames.rbegin(), frames.rend(), loud);
    if (first == frames.end())
        return {0, 0};
    return {static_cast<size_t>(first - frames.begin()), static_cast<size_t>(frames.rend() - last)};
}

// A frame as the alignment sees it: loudness below the loudest, in tens of decibels; pitch in semitones from
// the middle pitch of the utterance, when voiced.
struct Feature {
    double Energy = 0;
    std::optional<double> Semitones;
};

std::vector<Feature> FeaturesOf(const std::vector<SpeechFrame>& frames, std::pair<size_t, size_t> spoken) {
    const double loudest = LoudestOf(frames);
    std::vector<double> pitches;
    for (size_t index = spoken.first; index < spoken.second; ++index)
        if (frames[index].Pitch > 0)
            pitches.push_back(frames[index].Pitch);
    double middle = 0;
    if (!pitches.empty()) {
        // Puts only the middle element in its sorted place, which is all the median needs. Of an
        // even number the upper middle one is taken.
        std::ranges::nth_element(pitches, pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2));
        middle = pitches[pitches.size() / 2];
    }
    std::vector<Feature> features;
    for (size_t index = spoken.first; index < spoken.second; ++index) {
        const SpeechFrame& frame = frames[index];
        // A frame 25 decibels below the loudest gets -2.5; a pitch twice the middle one gets 12
        // semitones. Frames without pitch keep an empty value, which Distance treats apart from
        // any number.
        Feature feature{std::max((frame.Energy - loudest) / kEnergyScale, kDeepestEnergy), std::nullopt};
        if (frame.Pitch > 0 && middle > 0)
            feature.Semitones = 12 * std::log2(frame.Pitch / middle);
        features.push_back(feature);
    }
    return features;
}

// A voiced frame against an unvoiced one costs as much as 6 semitones. With energies 1 apart and
// pitches 3 semitones apart the distance is 0.5 * 1 + 0.5 * 0.5 = 0.75.
double Distance(const Feature& model, const Feature& attempt) {
    const double energy = std::abs(model.Energy - attempt.Energy);
    double pitch = 0;
    if (model.Semitones && attempt.Semitones)
        pitch = std::min(std::abs(*model.Semitones - *attempt.Semitones), kWidestSemitones) / kSemitoneScale;
    else if (model.Semitones.has_value() != attempt.Semitones.has_value())
        pitch = 1;
    return kEnergyWeight * energy + kPitchWeight * pitch;
}

} // namespace

std::vector<SpeechFrame> SpeechAnalysis::Frames(const SpokenSound& sound) {
    const auto length = static_cast<size_t>(std::lround(kFrameSeconds * sound.Rate));
    const auto hop = static_cast<size_t>(std::lround(kHopSeconds * sound.Rate));
    std::vector<SpeechFrame> frames;
    // A very low rate can round either length to zero, and a hop of zero would keep the loop below
    // from ever advancing.
    if (length == 0 || hop == 0)
        return frames;
    const std::span<const float> samples(sound.Samples);
    // Only whole frames are measured; samples left over at the end are dropped.
    for (size_t start = 0; start + length <= samples.size(); start += hop) {
        const std::span<const float> frame = samples.subspan(start, length);
        const double energy = EnergyOf(frame);
        frames.push_back({energy, energy >= kQuietestVoice ? PitchOf(frame, sound.Rate) : 0});
    }
    return frames;
}

// Finds the shift at which the frame best repeats itself, which is the period of the voice, and
// returns its frequency. 0 means that no pitch was found.
double SpeechAnalysis::PitchOf(std::span<const float> frame, int rate) {
    const auto shortest = static_cast<size_t>(rate / kHighestPitch);
    const auto longest = static_cast<size_t>(rate / kLowestPitch);
    if (shortest < 2 || frame.size() <= longest + shortest)
        return 0;
    // Each lag is compared over the same number of samples, so the sums can be set against each
    // other, and j + lag never passes the frame's end.
    const size_t window = frame.size() - longest;
    std::vector<double> difference(longest + 1, 0);
    for (size_t lag = 1; lag <= longest; ++lag) {
        double sum = 0;
        for (size_t j = 0; j < window; ++j) {
            const double step = static_cast<double>(frame[j]) - frame[j + lag];
            sum += step * step;
        }
        difference[lag] = sum;
    }
    // The difference normalised by its running mean, so that a threshold means the same at every lag.
    std::vector<double> normalised(longest + 1, 1);
    double running = 0;
    for (size_t lag = 1; lag <= longest; ++lag) {
        running += difference[lag];
        // A constant frame has no differences at all; it gets 1 and so counts as unvoiced.
        normalised[lag] = running > 0 ? difference[lag] * static_cast<double>(lag) / running : 1;
    }
    // Takes the first lag under the threshold, not the lowest of all: multiples of the period dip
    // as well and would give a pitch an octave or more too low. The second loop then walks down to
    // the bottom of that dip.
    size_t lag = shortest;
    while (lag <= longest && normalised[lag] >= kPeriodicity)
        ++lag;
    if (lag > longest)
        return 0;
    while (lag + 1 <= longest && normalised[lag + 1] < normalised[lag])
        ++lag;
    double period = static_cast<double>(lag);
    if (lag > 1 && lag < longest) {
        const double before = normalised[lag - 1];
        const double at = normalised[lag];
        const double after = normalised[lag + 1];
        // Fits a parabola through three points to place the period between whole lags. Values
        // 0.12, 0.05 and 0.08 around lag 100 give a curve of 0.10 and a shift of 0.2; at a rate of
        // 16000 that makes about 159.7 Hz.
        const double curve = before - 2 * at + after;
        if (curve > 0)
            period += 0.5 * (before - after) / curve;
    }
    return rate / period;
}

std::vector<SpeechFrame> SpeechComparison::OnModelTime(const Alignment& alignment,
                                                       const std::vector<SpeechFrame>& attempt) {
    std::vector<SpeechFrame> aligned;
    for (const auto& [modelFrame, attemptFrame] : alignment.Path) {
        const size_t place = modelFrame - alignment.ModelSpoken.first;
        // Keeps the first attempt frame paired with each model frame. With the model's speech
        // starting at 5, the pairs (5,2), (5,3) and (6,4) give attempt frames 2 and 4. This relies
        // on the path advancing the model by at most one frame a step.
        if (place >= aligned.size() && attemptFrame < attempt.size())
            aligned.push_back(attempt[attemptFrame]);
    }
    return aligned;
}

std::string SpeechComparison::Verdict(double cost) {
    // The limits are exclusive, so a cost of exactly 0.15 is only close. The infinite cost of an
    // empty alignment falls through to the last answer.
    if (cost < kVeryClose)
        return "Very close to the model: well said!";
    if (cost < kClose)
        return "Close to the model. Listen again for where the two differ.";
    return "Not like the model yet: listen to it again, then say it once more.";
}

std::vector<std::string> WaveformRows(const std::vector<SpeechFrame>& frames, size_t columns, size_t rows) {
    std::vector<std::string> lines(rows);
    if (frames.empty() || columns == 0 || rows == 0)
        return lines;
    const double loudest = LoudestOf(frames);
    std::vector<double> pitches;
    for (const SpeechFrame& frame : frames)
        if (frame.Pitch > 0)
            pitches.push_back(frame.Pitch);
    std::ranges::sort(pitches);
    const double middle = pitches.empty() ? 0 : pitches[pitches.size() / 2];
    for (size_t column = 0; column < columns; ++column) {
        // Spreads the columns evenly over the frames: with 200 frames in 80 columns, column 1
        // shows frame 2. With fewer frames than columns, frames repeat.
        const SpeechFrame& frame = frames[column * frames.size() / columns];
        const double level = std::clamp((frame.Energy - loudest + kSpokenRange) / kSpokenRange, 0.0, 1.0);
        const auto height = static_cast<size_t>(std::lround(level * static_cast<double>(rows)));
        std::optional<size_t> pitchRow;
        if (frame.Pitch > 0 && middle > 0) {
            const double semitones =
                std::clamp(12 * std::log2(frame.Pitch / middle), -kDrawnSemitones, kDrawnSemitones);
            const double up = (semitones + kDrawnSemitones) / (2 * kDrawnSemitones);
            // Row 0 is the top, so a higher pitch gets a smaller row. In 10 rows the middle pitch
            // lands on row 4.
            pitchRow = rows - 1 - static_cast<size_t>(std::lround(up * static_cast<double>(rows - 1)));
        }
        for (size_t row = 0; row < rows; ++row) {
            // The pitch mark replaces the bar where they meet, and a column without pitch matches
            // no row. The marks take several bytes each, so a line's size is not its number of
            // columns.
            if (pitchRow == row)
                lines[row] += "●";
            else if (row >= rows - height)
                lines[row] += "▒";
            else
                lines[row] += " ";
        }
    }
    return lines;
}

std::optional<std::string> SpeechComparison::RefusalOf(const std::vector<SpeechFrame>& frames) {
    // Comes before the length test because SpokenPart measures from the loudest frame, so even
    // faint noise could pass for a long spoken part.
    if (LoudestOf(frames) < kQuietestSpeech)
        return "Nothing was heard: the recording is silence.";
    const auto [first, last] = SpokenPart(frames);
    if (static_cast<double>(last - first) * SpeechAnalysis::kHopSeconds < kShortestSpeechSeconds)
        return "The recording is too short to be the phrase.";
    return std::nullopt;
}

// Aligns by dynamic programming: a table of cheapest sums is filled forwards, then the path is
// read back from its last cell. Time and memory grow with the product of the two spoken lengths.
SpeechComparison::Alignment SpeechComparison::Align(const std::vector<SpeechFrame>& model,
                                                    const std::vector<SpeechFrame>& attempt) {
    Alignment alignment;
    alignment.ModelSpoken = SpokenPart(model);
    alignment.AttemptSpoken = SpokenPart(attempt);
    const std::vector<Feature> left = FeaturesOf(model, alignment.ModelSpoken);
    const std::vector<Feature> right = FeaturesOf(attempt, alignment.AttemptSpoken);
    if (left.empty() || right.empty()) {
        alignment.Cost = std::numeric_limits<double>::infinity();
        return alignment;
    }
    const size_t rows = left.size();
    const size_t columns = right.size();
    constexpr double kFar = std::numeric_limits<double>::infinity();
    std::vector<double> total(rows * columns, kFar);
    const auto at = [columns](size_t row, size_t column) { return row * columns + column; };
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            // Only the first cell may start at zero, which makes every path begin with both first
            // frames.
            double best = row == 0 && column == 0 ? 0 : kFar;
            if (row > 0)
                best = std::min(best, total[at(row - 1, column)]);
            if (column > 0)
                best = std::min(best, total[at(row, column - 1)]);
            if (row > 0 && column > 0)
                best = std::min(best, total[at(row - 1, column - 1)]);
            // A cell extends the cheapest of its neighbours above, to the left and diagonally, so
            // neither recording runs backwards or skips a frame.
            total[at(row, column)] = best + Distance(left[row], right[column]);
        }
    }
    size_t row = rows - 1;
    size_t column = columns - 1;
    alignment.Path.emplace_back(row, column);
    while (row > 0 || column > 0) {
        if (row == 0) {
            --column;
        } else if (column == 0) {
            --row;
        } else {
            const double diagonal = total[at(row - 1, column - 1)];
            const double up = total[at(row - 1, column)];
            const double back = total[at(row, column - 1)];
            // On a tie the diagonal wins, advancing both recordings at once instead of holding one
            // still.
            if (diagonal <= up && diagonal <= back) {
                --row;
                --column;
            } else if (up <= back) {
                --row;
            } else {
                --column;
            }
        }
        alignment.Path.emplace_back(row, column);
    }
    std::ranges::reverse(alignment.Path);
    // The table counts from the start of each spoken part; the path handed out counts frames of
    // the whole recordings, as OnModelTime expects.
    for (auto& [modelFrame, attemptFrame] : alignment.Path) {
        modelFrame += alignment.ModelSpoken.first;
        attemptFrame += alignment.AttemptSpoken.first;
    }
    // The average per pair keeps long phrases from costing more than short ones. Identical
    // recordings follow the diagonal at distance 0 and cost 0.
    alignment.Cost = total[at(rows - 1, columns - 1)] / static_cast<double>(alignment.Path.size());
    return alignment;
}

} // namespace components
