/*
 * Picks the built-in folders on Linux: a fixed root, and the first library folder found on disk,
 * probed afresh at each call.
 */
#include "checklib/BuiltinFolders.h"

#include "checklib/CodePageText.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace checklib {

std::string BuiltinFolders::Windows() {
    return "/";
}

std::string BuiltinFolders::System() {
    // The multiarch folder of this build's target comes first where the distribution has one.
    static constexpr std::array<std::string_view, 4> kCandidates {
#if defined(OVCHKSYS_LIBRARY_ARCHITECTURE)
        "/usr/lib/" OVCHKSYS_LIBRARY_ARCHITECTURE,
#else
        "/usr/lib",
#endif
            "/usr/lib64", "/usr/lib", "/lib"
    };
    for (const auto candidate : kCandidates) {
        std::error_code error;
        // With the error argument a failed probe yields false instead of throwing, so the loop
        // moves on to the next candidate.
        if (std::filesystem::is_directory(std::filesystem::path(candidate), error)) {
            return CodePageText::FromPath(std::filesystem::path(candidate));
        }
    }
    return "/usr/lib";
}

} // namespace checklib
