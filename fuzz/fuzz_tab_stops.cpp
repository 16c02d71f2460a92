// A tree's tab stops as its configuration writes them: random text goes through the reader. Nothing may
// crash; the stops increase from above zero, and the next stop from any position up to the last one and
// a little beyond lies right of that position.
#include "platform/common/TabStops.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::common::TabStops stops = platform::common::TabStops::Parse(text);
    int previous = 0;
    for (const int position : stops.Positions()) {
        Check(position > previous);
        previous = position;
    }
    for (int x = 0; x <= previous + 100; x += 1 + previous / 64)
        Check(stops.Next(x) > x);
    return 0;
}
