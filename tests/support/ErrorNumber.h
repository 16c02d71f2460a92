#pragma once

#include "core/Error.h"

#include <cstdint>
#include <functional>

// The number of the core::Error a step throws; 0 when it throws none.
inline std::int32_t ErrorNumberOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const core::Error& error) {
        return error.Number();
    }
    return 0;
}
