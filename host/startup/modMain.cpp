/*
 * Runs start-up as a chain of gates: single instance, system check, then the optional version and
 * team boxes. Passing them all creates the course manager and initialises it. A gate that fails
 * returns early and leaves g_CourseMgr null, which the program's entry point takes as the sign to
 * exit without running the event loop. The option flags are filled in along the way.
 */
#include "host/startup/modMain.h"

#include "core/Text.h"
#include "host/course/CCourseMgr.h"
#include "host/startup/ProgramEnvironment.h"
#include "host/startup/VersionRecord.h"
#include "platform/Platform.h"
#include "platform/system/InstallLayout.h"

#include <cstdio>
#include <span>

namespace host {

// The entry point resets this by hand, because destruction as a global would come only after
// main's platform object, which the manager was given, is gone.
std::unique_ptr<CCourseMgr> g_CourseMgr;

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

bool Ask(platform::Platform& ui, std::string_view text) {
    return ui.MessageBox(kProgramTitle, text, MessageButtons::OKCancel, MessageIcon::Information) ==
           MessageAnswer::OK;
}

} // namespace

void Main(ProgramEnvironment& environment) {
    platform::Platform& ui = environment.Ui();
    if (!environment.ClaimSingleInstance()) {
        ui.MessageBox(kProgramTitle, "Application is already running", MessageButtons::OK, MessageIcon::None);
        return;
    }

    // Options are words found anywhere in the command line, inside longer words too.
    const std::string commandLine = environment.CommandLine();
    // Letter case is ignored and word limits do not count: "-LANGUAGE" also turns on "-lan". A new
    // option must therefore not contain an existing one by accident.
    const auto given = [&commandLine](std::string_view option) {
        return core::ContainsNoCase(commandLine, option);
    };

    // Set before the system check, which needs it to choose its messages.
    g_bDebug = given("-debug");
    const bool skipFix = given("-skipfix");
    const bool skipCheck = given("-skipcheck");
    // With -skipcheck the check is not called at all, so -skipfix then has no effect.
    if (!skipCheck &&
        !environment.RunSystemCheck(CheckScriptPath(environment.ProgramFolder()), g_bDebug, skipFix))
        return;

    g_bServer = given("-server");
    g_bLocal = given("-local");
    g_bLan = given("-lan");
    if (given("-version") && !Ask(ui, VersionBoxText()))
        return;
    g_bDisableDirectDraw = given("-DisableDirectDraw");
    if (given("-team") && !Ask(ui, VersionRecord::Comments))
        return;

    // Stored before Init runs, so code called from Init already finds the manager through the
    // global.
    g_CourseMgr = std::make_unique<CCourseMgr>(ui, environment.Components(), environment.ProgramFolder());
    g_CourseMgr->Init(std::string(kCourseId));
}

std::filesystem::path CheckScriptPath(const std::filesystem::path& programFolder) {
    const platform::system::InstallLayout layout(programFolder);
    return layout.Find(kCheckScriptName, layout.PrivateFolder());
}

std::string VersionBoxText() {
    const std::string version = std::to_string(VersionRecord::Major) + "." +
                                std::to_string(VersionRecord::Minor) + "." +
                                std::to_string(VersionRecord::Revision);
    const std::string lines[] = {
        std::string("Company:\t\t") + VersionRecord::CompanyName,
        std::string("Product:\t\t") + VersionRecord::ProductName,
        std::string("Description:\t") + VersionRecord::FileDescription,
        "",
        "",
        "Version:\t\t" + version,
    };
    // Starting with the first entry puts breaks only between lines: six entries give five, and the
    // two empty ones appear as blank lines.
    std::string text = lines[0];
    for (const std::string& line : std::span(lines).subspan(1))
        text += "\r\n" + line;
    return text;
}

} // namespace host
