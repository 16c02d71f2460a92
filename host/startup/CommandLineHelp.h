#pragma once

#include "platform/system/InstallLayout.h"
#include "platform/system/Settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// The answers to --help and --settings, which describe the program of the system they run on: the options,
// the settings with where each is kept, and the places where the program looks for its parts and keeps the
// learners' records, with what they are on this machine.
class CommandLineHelp {
public:
    // True when one argument is --help or -h (on Windows also /? or /help), in any letter case. The course's
    // own options are words found anywhere, but no longer word holds either of these as a whole argument.
    static bool Asked(const std::vector<std::string_view>& arguments);
    // True when one argument is --settings (on Windows also /settings), in any letter case.
    static bool SettingsAsked(const std::vector<std::string_view>& arguments);

    static std::string
    Text(const platform::system::InstallLayout& layout,
         const platform::system::Settings& settings = platform::system::Settings::Process());
    // Every setting, its value and where it came from, then what could not be read of the settings.
    static std::string SettingsText(const platform::system::InstallLayout& layout,
                                    const platform::system::Settings& settings);
};

} // namespace host
