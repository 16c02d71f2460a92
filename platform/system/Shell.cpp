#include "platform/system/Shell.h"

#include "platform/system/Settings.h"

#include <cerrno>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char** environ;

namespace platform::system {
namespace {

std::string Opener() {
    return Settings::Process().Value("DocumentOpener").value_or("xdg-open");
}

// An absolute path never starts with "-", so the opener cannot mistake the document for an option.
std::filesystem::path AbsoluteDocument(const std::filesystem::path& document) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(document, error);
    return error ? std::filesystem::path() : absolute;
}

// The opener is not waited for, but it must still be reaped, or it would stay behind as a zombie.
// Without a thread for it the zombie stays; that costs a process slot, not the opening.
void ReapInBackground(pid_t child) {
    try {
        std::thread([child] {
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
    }
}

} // namespace

bool ShellOpen(const std::filesystem::path& document) {
    if (document.empty()) {
        return false;
    }
    const auto absolute = AbsoluteDocument(document);
    if (absolute.empty()) {
        return false;
    }
    auto opener = Opener();
    std::string argument = absolute.string();
    char* argv[] = {opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    ReapInBackground(child);
    return true;
}

} // namespace platform::system
