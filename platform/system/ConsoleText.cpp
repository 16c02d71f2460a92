/*
 * Sends the bytes unchanged to standard output and flushes them at once.
 */
#include "platform/system/ConsoleText.h"

#include <cstdio>

namespace platform::system {

bool PrintToConsole(std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
    return true;
}

} // namespace platform::system
