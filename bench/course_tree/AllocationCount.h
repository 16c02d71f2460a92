#pragma once

#include <cstdint>

namespace host::bench {

// The allocations this program has made through operator new so far, so that a benchmark can tell how many
// one step of it makes.
uint64_t AllocationsSoFar();
// The bytes held through operator new now, and the most held since the last ResetPeakBytes: what one step
// adds at its height is PeakBytes() - LiveBytes() taken before it, the rest of the program left out.
uint64_t LiveBytes();
uint64_t PeakBytes();
void ResetPeakBytes();

} // namespace host::bench
