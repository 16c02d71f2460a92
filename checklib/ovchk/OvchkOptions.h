#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace checklib {

// The command line of ovchk: SCRIPT [--set name=value ...] [--fix], or --help (-h) alone or anywhere. Texts
// are as the shell gave them (UTF-8).
struct OvchkOptions {
    std::string script;
    std::vector<std::pair<std::string, std::string>> variables;
    bool fix = false;
    // Only the usage is asked for; nothing else of the command line counts.
    bool help = false;

    // Nothing, with the reason in error, for a command line that does not fit.
    static std::optional<OvchkOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};

} // namespace checklib
