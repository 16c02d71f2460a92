#pragma once

#include "host/course/ComponentFactory.h"
#include "host/startup/ProgramEnvironment.h"
#include "platform/system/SingleInstanceLock.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

// The environment of the real program: its command line, its folder, the registry store and the desktop.
class DesktopEnvironment : public ProgramEnvironment {
public:
    // The arguments after the program name, in UTF-8 (platform::system::ProgramArguments).
    DesktopEnvironment(platform::Platform& ui, const std::vector<std::string>& arguments);

    platform::Platform& Ui() override { return m_ui; }
    ComponentFactory& Components() override { return m_components; }
    std::string CommandLine() const override { return m_commandLine; }
    std::filesystem::path ProgramFolder() const override;
    bool ClaimSingleInstance() override;
    bool RunSystemCheck(const std::filesystem::path& scriptPath, bool debug, bool skipFix) override;

private:
    platform::Platform& m_ui;
    std::string m_commandLine;
    ComponentFactory m_components;
    std::optional<platform::system::SingleInstanceLock> m_instanceLock;
};

} // namespace host
