#pragma once

#include <cstddef>
#include <vector>

namespace platform::common {

// Samples of 16-bit little-endian PCM as numbers from -1 to 1, as the recorders of both backends hand them
// on.
std::vector<float> SamplesOfPcm16(const char* bytes, std::size_t length);

} // namespace platform::common
