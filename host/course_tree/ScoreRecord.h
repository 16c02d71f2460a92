#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// One 10-byte record of a score file: a 16-bit score, then its date value; little-endian.
struct ScoreRecord {
    static constexpr size_t kLength = 10;

    int16_t Score = 0;
    double ScoreDateTime = 0.0;
};

} // namespace host
