#pragma once

#include "platform/system/InstallLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// The answer to --help: the options, the settings read from the environment and the places where the
// program looks for its parts, with what they are on this machine.
class CommandLineHelp {
public:
    // True when one argument is --help or -h, in any letter case. The course's own options are words found
    // anywhere, but no longer word holds either of these as a whole argument.
    static bool Asked(const std::vector<std::string_view>& arguments);

    static std::string Text(const platform::system::InstallLayout& layout);
};

} // namespace host
