#pragma once

#include "platform/system/RegistryStore.h"

#include <filesystem>
#include <iostream>
#include <ostream>
#include <string_view>

namespace platform {
class Platform;
}

namespace host {

// Where the registry keeps the folder of the maker's shared components.
inline constexpr std::string_view kSharedKey = "HKEY_LOCAL_MACHINE\\software\\orvane\\ovshared";
inline constexpr std::string_view kSharedValue = "sharedpath";

// Where the system check takes the check library and the shared-components folder from. The program uses
// its own folder and the default registry store; tests give theirs.
struct SystemCheckSources {
    // Holds the check library (or its tree does); also the shared folder when the registry has no key for it.
    std::filesystem::path programFolder;
    platform::system::RegistryStore registry;
    // Where a registry store that cannot be read is reported, for whoever looks after the installation: the
    // learner's message stays the check's own.
    std::ostream* errorOutput = &std::cerr;
};

// Loads the check script into the check library, tells it the shared folder as the variable "shared" and the
// program folder as "program", runs every check (repairing unless skipFix) and turns a failure into its
// message. True lets start-up go on, false ends the program. The library is loaded by file name from the
// program folder (or the installed library folder) at the first call and stays loaded for the rest of the
// process.
bool RunSystemCheck(platform::Platform& ui, const std::filesystem::path& scriptPath, bool debug,
                    bool skipFix);
bool RunSystemCheck(platform::Platform& ui, const std::filesystem::path& scriptPath, bool debug, bool skipFix,
                    const SystemCheckSources& sources);

} // namespace host
