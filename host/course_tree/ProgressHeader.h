#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace host {

// Record 1 of the progress file: the record the learner worked in last, then up to 27 recently changed
// record numbers, ended by the first 0. Little-endian 16-bit values.
struct ProgressHeader {
    static constexpr size_t kChangedCount = 27;

    int16_t LastRecord = 0;
    std::array<int16_t, kChangedCount> Changed{};
};

} // namespace host
