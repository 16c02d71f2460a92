#pragma once

#include "host/course/ComponentFactory.h"
#include "host/startup/ProgramEnvironment.h"
#include "platform/fake/FakePlatform.h"

#include <filesystem>
#include <string>

namespace host {

// The process as a scenario sets it up: the fake desktop, the factory with the scripted components, the
// command line, a program folder in the scenario's folder, and the answers of the single-instance lock and
// the system check, which are logged like every other call.
class ScenarioEnvironment : public ProgramEnvironment {
public:
    ScenarioEnvironment(platform::fake::FakePlatform& ui, const std::filesystem::path& root);

    platform::Platform& Ui() override { return m_ui; }
    ComponentFactory& Components() override { return m_components; }
    std::string CommandLine() const override { return commandLine; }
    std::filesystem::path ProgramFolder() const override { return m_programFolder; }
    bool ClaimSingleInstance() override;
    bool RunSystemCheck(const std::filesystem::path& scriptPath, bool debug, bool skipFix) override;

    std::string commandLine;
    bool anotherCopyRuns = false;
    bool checkPasses = true;

private:
    platform::fake::FakePlatform& m_ui;
    std::filesystem::path m_programFolder;
    ComponentFactory m_components;
};

} // namespace host
