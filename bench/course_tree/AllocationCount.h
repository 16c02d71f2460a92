#pragma once

#include <cstdint>

namespace host::bench {

// The allocations this thread has made through operator new so far, so that a benchmark can tell how many
// one step of it makes.
uint64_t AllocationsSoFar();

} // namespace host::bench
