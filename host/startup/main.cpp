#include "host/course/CCourseMgr.h"
#include "host/startup/DesktopEnvironment.h"
#include "host/startup/modMain.h"
#include "platform/Platform.h"
#include "platform/qt/QtBackend.h"
#include "platform/system/LocaleSettings.h"

int main(int argc, char** argv) {
    const std::unique_ptr<platform::Platform> ui = platform::qt::CreateQtPlatform(argc, argv);
    // After the desktop toolkit, which sets the process locale from the environment on its own.
    platform::system::LocaleSettings::InitialiseFromEnvironment();
    host::DesktopEnvironment environment(*ui, argc, argv);
    host::Main(environment);
    const int status = host::g_CourseMgr ? ui->Run() : 0;
    // Dropping the course manager runs its clean-up before the desktop goes away.
    host::g_CourseMgr.reset();
    return status;
}
