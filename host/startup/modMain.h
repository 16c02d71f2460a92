#pragma once

#include "platform/Font.h"

#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Platform;
}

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

// Next line of a file opened for sequential reading, without its terminator, decoded with the ANSI code page
// of localeId. Line ends are taken to be two bytes (CR LF). Call only when the file is not at its end. After
// a read error it shows the error once, returns what it had read and leaves the stream failed, so the
// caller's loop ends.
std::string GetLine(platform::Platform& ui, std::istream& file, int localeId);

// Fits a font's character set (and for the East Asian code pages its face) to the system's ANSI code page.
void SetFontCharset(platform::Font& font);

// The text of the version box.
std::string VersionBoxText();

} // namespace host
