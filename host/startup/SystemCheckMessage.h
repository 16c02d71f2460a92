#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The message that a failed system check shows, chosen by the library's error code and the mode. Normal mode
// reports only problems with the installed files (codes 5 to 9); debug mode reports every code.
struct SystemCheckMessage {
    std::string text;
    platform::MessageButtons buttons = platform::MessageButtons::YesNo;

    // Nothing for a code that shows no message. itemText is line 0 of the reported item (its file name).
    static std::optional<SystemCheckMessage> For(int32_t code, bool debug, std::string_view itemText);
    // The question shown when the check library itself, or one of its exports, cannot be loaded; the learner
    // may leave or start the course unchecked.
    static SystemCheckMessage LibraryUnavailable(std::string_view file, std::string_view reason);

    // Whether start-up goes on after the learner's answer: No to "Exit product?", or OK.
    static bool GoesOn(platform::MessageAnswer answer);
};

} // namespace host
