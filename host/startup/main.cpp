#include "host/course/CCourseMgr.h"
#include "host/startup/CommandLineHelp.h"
#include "host/startup/DesktopEnvironment.h"
#include "host/startup/modMain.h"
#include "platform/DesktopPlatform.h"
#include "platform/Platform.h"
#include "platform/system/FileSystem.h"
#include "platform/system/LocaleSettings.h"
#include "platform/system/ProcessArguments.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = platform::system::ProgramArguments(argc, argv);
    // Before the desktop toolkit, so that the help needs no display.
    if (host::CommandLineHelp::Asked(std::vector<std::string_view>(arguments.begin(), arguments.end()))) {
        std::cout << host::CommandLineHelp::Text(
            platform::system::InstallLayout(platform::system::ProgramFolder()));
        return 0;
    }
    const std::unique_ptr<platform::Platform> ui = platform::CreateDesktopPlatform(argc, argv);
    // After the desktop toolkit, which sets the process locale from the environment on its own.
    platform::system::LocaleSettings::InitialiseFromEnvironment();
    host::DesktopEnvironment environment(*ui, arguments);
    host::Main(environment);
    const int status = host::g_CourseMgr ? ui->Run() : 0;
    // Dropping the course manager runs its clean-up before the desktop goes away.
    host::g_CourseMgr.reset();
    return status;
}
