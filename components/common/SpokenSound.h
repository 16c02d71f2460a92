#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace components {

// A mono sound as numbers from -1 to 1, at its rate in samples per second: a model phrase read from its WAV
// file or a learner's recording.
struct SpokenSound {
    int Rate = 0;
    std::vector<float> Samples;

    double Seconds() const { return Rate > 0 ? static_cast<double>(Samples.size()) / Rate : 0; }

    // The sound of a WAV file of 16-bit PCM, its channels mixed; nothing for any other content.
    static std::optional<SpokenSound> FromWave(std::string_view bytes);
    // The sound as a WAV file of 16-bit mono PCM.
    std::string ToWave() const;
};

} // namespace components
