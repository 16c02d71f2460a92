#include "host/course/CCourseMgr.h"
#include "host/startup/CommandLineHelp.h"
#include "host/startup/DesktopEnvironment.h"
#include "host/startup/modMain.h"
#include "platform/DesktopPlatform.h"
#include "platform/Platform.h"
#include "platform/system/ConsoleText.h"
#include "platform/system/FileSystem.h"
#include "platform/system/LocaleSettings.h"
#include "platform/system/ProcessArguments.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = platform::system::ProgramArguments(argc, argv);
    const std::vector<std::string_view> words(arguments.begin(), arguments.end());
    // Before the desktop toolkit, so that the help needs no display.
    if (const bool help = host::CommandLineHelp::Asked(words);
        help || host::CommandLineHelp::SettingsAsked(words)) {
        const platform::system::InstallLayout layout(platform::system::ProgramFolder());
        const std::string text =
            help ? host::CommandLineHelp::Text(layout)
                 : host::CommandLineHelp::SettingsText(layout, platform::system::Settings::Process());
        if (platform::system::PrintToConsole(text))
            return 0;
        // Started without a console, as from Explorer: the text in a box instead.
        platform::CreateDesktopPlatform(argc, argv)
            ->MessageBox(host::kProgramTitle, text, platform::MessageButtons::OK,
                         platform::MessageIcon::Information);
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
