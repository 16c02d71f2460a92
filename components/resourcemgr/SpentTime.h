#pragma once

#include <string>

namespace components {

// A time spent as the progress report writes it, in whole minutes and seconds ("12 min 5 s"), so that the
// report's lines and its chart say the same.
struct SpentTime {
    static std::string Text(double seconds);
};

} // namespace components
