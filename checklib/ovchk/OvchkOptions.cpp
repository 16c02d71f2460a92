/*
 * Turns the command-line words into an options value in two passes: one that looks just for a help
 * request, then a walk from left to right that stops at the first word that does not fit. A
 * refusal returns no value and leaves its reason in error, so the caller must test the result
 * before reading it.
 */
#include "checklib/ovchk/OvchkOptions.h"

#include <algorithm>

namespace checklib {

std::optional<OvchkOptions> OvchkOptions::Parse(const std::vector<std::string>& arguments,
                                                std::string& error) {
    OvchkOptions options;
    // Help is settled before the other words are judged, so "--fix --bogus -h" yields help and not
    // an error, even when "-h" stands where --set expects its value.
    if (std::ranges::any_of(arguments, [](const std::string& argument) {
            return argument == "--help" || argument == "-h";
        })) {
        options.help = true;
        return options;
    }
    for (size_t index = 0; index < arguments.size(); ++index) {
        const auto& argument = arguments[index];
        if (argument == "--fix") {
            options.fix = true;
        } else if (argument == "--set") {
            if (index + 1 == arguments.size()) {
                error = "--set needs name=value";
                return std::nullopt;
            }
            // Stepping index here consumes the value, so the loop does not take it for the script;
            // the check above keeps the step in range.
            const auto& assignment = arguments[++index];
            // The first '=' splits: "a=b=c" gives the name "a" and the value "b=c", "a=" gives an
            // empty value, and "=b" is refused for lack of a name.
            const auto equals = assignment.find('=');
            if (equals == std::string::npos || equals == 0) {
                error = "--set needs name=value, not \"" + assignment + "\"";
                return std::nullopt;
            }
            options.variables.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
        } else if (argument.starts_with("--") || !options.script.empty()) {
            error = "unexpected argument \"" + argument + "\"";
            return std::nullopt;
        } else {
            options.script = argument;
        }
    }
    if (options.script.empty()) {
        error = "no check script given";
        return std::nullopt;
    }
    return options;
}

const char* OvchkOptions::Usage() {
    return "usage: ovchk SCRIPT [--set name=value ...] [--fix]\n"
           "       ovchk --help\n"
           "Checks every item of a check script and prints one line per item.\n"
           "  --set name=value  defines a path variable; coursehost defines \"shared\" from the registry "
           "and\n"
           "                    \"program\" as its own folder, which ovchk takes as its own folder too\n"
           "  --fix             lets failing components register themselves from their search path\n"
           "  --help, -h        prints this text\n"
           "Exit status: 0 when every item passes, 1 when one fails or the script does not load, 2 on usage "
           "errors.\n";
}

} // namespace checklib
