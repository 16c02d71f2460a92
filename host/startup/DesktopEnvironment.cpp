/*
 * Carries the start-up's requests to the real system: the program folder, the single-instance
 * lock, the system check and the components from the default registry store.
 */
#include "host/startup/DesktopEnvironment.h"

#include "core/Guard.h"
#include "host/startup/RunSystemCheck.h"
#include "platform/system/FileSystem.h"
#include "platform/system/RegistryStore.h"

namespace host {

namespace {

std::string JoinArguments(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        // {"-debug", "-lan"} becomes "-debug -lan". Nothing is quoted, so a space inside an
        // argument looks like a boundary.
        if (!line.empty())
            line += ' ';
        line += argument;
    }
    return line;
}

} // namespace

DesktopEnvironment::DesktopEnvironment(platform::Platform& ui, const std::vector<std::string>& arguments)
    : m_ui(ui), m_commandLine(JoinArguments(arguments)),
      m_components(platform::system::RegistryStore::Default(), ComponentContext{&ui}) {}

std::filesystem::path DesktopEnvironment::ProgramFolder() const {
    return platform::system::ProgramFolder();
}

bool DesktopEnvironment::ClaimSingleInstance() {
    // A lock folder that cannot be used says nothing about a second copy: the learner is not kept out for it.
    bool claimed = true;
    core::Guard(
        [&] {
            // Kept in the member so that the lock lasts as long as this object; when Acquire
            // throws, claimed keeps its true.
            claimed =
                (m_instanceLock = platform::system::SingleInstanceLock::Acquire("coursehost")).has_value();
        },
        [](const core::Error&) {});
    return claimed;
}

bool DesktopEnvironment::RunSystemCheck(const std::filesystem::path& scriptPath, bool debug, bool skipFix) {
    // Without host:: the name would find this method, which takes three arguments, and the call
    // would not compile.
    return host::RunSystemCheck(m_ui, scriptPath, debug, skipFix);
}

} // namespace host
