#pragma once

#include <filesystem>
#include <string>

namespace platform {
class Platform;
}

namespace host {

class ComponentFactory;

// What the start-up module takes from the process it runs in. The program gives the real one; tests give
// theirs.
class ProgramEnvironment {
public:
    virtual ~ProgramEnvironment() = default;
    virtual platform::Platform& Ui() = 0;
    virtual ComponentFactory& Components() = 0;
    // The whole command line after the program name, as one text.
    virtual std::string CommandLine() const = 0;
    virtual std::filesystem::path ProgramFolder() const = 0;
    // Takes the single-instance lock for the rest of the process; false when another copy holds it.
    virtual bool ClaimSingleInstance() = 0;
    virtual bool RunSystemCheck(const std::filesystem::path& scriptPath, bool debug, bool skipFix) = 0;
};

} // namespace host
