#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace host {

class CCourseMgr;
class ProgramEnvironment;

inline constexpr std::string_view kProgramTitle = "Zarvent";
inline constexpr std::string_view kCourseId = "2";
inline constexpr std::string_view kCheckScriptName = "ZVsys.chk";

// Start-up state, set from the command line by Main and never changed afterwards.
inline bool g_bDebug = false;
inline bool g_bServer = false;
inline bool g_bLocal = false;
inline bool g_bLan = false;
inline bool g_bDisableDirectDraw = false;

// The one course manager, for the rest of the program's life; dropping it runs its clean-up.
extern std::unique_ptr<CCourseMgr> g_CourseMgr;

void Main(ProgramEnvironment& environment);

// The check script beside the program (in the build folder), else in the installed program's own folder.
std::filesystem::path CheckScriptPath(const std::filesystem::path& programFolder);

// The text of the version box.
std::string VersionBoxText();

} // namespace host
