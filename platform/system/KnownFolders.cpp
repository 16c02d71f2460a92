#include "platform/system/KnownFolders.h"

#include "core/Error.h"
#include "platform/system/ProcessArguments.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform::system {

namespace {

std::filesystem::path HomeFolder() {
    if (const auto home = EnvironmentValue("HOME"))
        return *home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0')
        return found->pw_dir;
    throw core::Error(core::ErrorNumber::kPathNotFound,
                      "Path not found: neither XDG_DATA_HOME nor HOME is set and the user " +
                          std::to_string(getuid()) + " has no home folder in the user database");
}

} // namespace

std::filesystem::path KnownFolders::UserData() {
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    if (const auto data = EnvironmentValue("XDG_DATA_HOME"); data && data->front() == '/')
        return std::filesystem::path(*data) / "coursehost";
    return HomeFolder() / ".local" / "share" / "coursehost";
}

std::filesystem::path KnownFolders::Students() {
    return UserData() / "students";
}

std::filesystem::path KnownFolders::MachineData() {
    return "/var/lib/coursehost";
}

} // namespace platform::system
