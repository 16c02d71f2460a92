/*
 * Builds a small course on disk for tests and points a script at it. The constructor clears the
 * root, then writes the disc markers, the menu's configuration and pictures, and makes the
 * students folder; ScriptInto gives a script the matching paths and the course list. WriteProgress
 * is separate and lays out a binary progress file from record keys. The texts depend on each
 * other: a picture named in a configuration must also be in the lists the constructor writes.
 */
#include "tests/support/TestCourse.h"

#include "platform/system/FileSystem.h"
#include "tests/support/ComponentScript.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace host {

namespace fs = std::filesystem;

namespace {

// Each wallpaper size is one more than the size of its control, as with roseExit.Width = 60 and
// roseExit.SetWallpaper.Width = 61, so a mix-up of the two shows in a test. The lines end in a
// bare line feed, unlike the other texts here, which use \r\n.
constexpr const char* kMenuConfig = R"([CONFIG]
toolbar = toolbar.def
CultureTip = culture.htm
Help = help.htm
LearningStrategy = strategy.htm
UnitFont = Arial
UnitFontSize = 10
UnitAttrBold = True
UnitForeRGB = RGB(0,0,128)
LessonFont = Arial
LessonFontSize = 9
LessonAttrBold = False
LessonForeRGB = RGB(0,64,0)
ToolFont = Arial
ToolFontSize = 8
ToolAttrBold = False
ToolForeRGB = RGB(64,64,64)
SelectedForeRGB = RGB(255,255,255)
SelectedBackRGB = RGB(0,0,160)
EnteredForeRGB = RGB(128,0,0)
HiLiteForeRGB = RGB(255,128,0)
HiLiteBackRGB = RGB(255,255,192)
BackGround = menu.bmp
Tutorial = tutorial.bmp
ProgressReport = progress.bmp
UserID = userid.bmp
OVSProds = products.bmp
ExitMenu = exit.bmp
UnitBmp = unittree.bmp
LessonBmp = lessontree.bmp
UserManual = manual.bmp
ToolTipDelay = 500
SSUnitTree.Left = 40
SSUnitTree.Top = 170
SSUnitTree.Width = 170
SSUnitTree.Height = 270
SSLessonTree.Left = 250
SSLessonTree.Top = 171
SSLessonTree.Width = 260
SSLessonTree.Height = 272
lblMainMenu.Left = 30
lblMainMenu.Top = 31
lblMainMenu.Font = Arial
lblMainMenu.FontBold = True
lblMainMenu.FontSize = 12
lblMainMenu.ForeColor = RGB(255,255,255)
lblMainMenu.Caption = Main Menu
lblLC.Left = 170
lblLC.Top = 32
lblLC.Font = Arial
lblLC.FontBold = False
lblLC.FontSize = 10
lblLC.ForeColor = RGB(255,255,0)
lblLC.Caption = Zarvent Level 2
lblCurrentUser.Left = 250
lblCurrentUser.Top = 14
lblCurrentUser.Font = Arial
lblCurrentUser.FontBold = False
lblCurrentUser.FontSize = 9
lblCurrentUser.ForeColor = RGB(200,200,200)
lblCurrentUser.Caption = Current user:
lblUserName.Left = 290
lblUserName.Top = 54
lblUserName.Font = Arial
lblUserName.FontBold = True
lblUserName.FontSize = 11
lblUserName.ForeColor = RGB(255,255,255)
lblUserName.Font.Charset = 0
SSLessonTree.TabStops = 20
SSUnitTree.TabStops = 25
CursorFileName = hand.bmp
ManualFileName = manual.pdf
roseExit.Left = 90
roseExit.Top = 80
roseExit.Width = 60
roseExit.Height = 50
roseExit.SetWallpaper.Width = 61
roseExit.SetWallpaper.Height = 51
roseTabs.Left = 520
roseTabs.Top = 40
roseTabs.Width = 100
roseTabs.Height = 400
roseTabs.SetWallpaper.Width = 101
roseTabs.SetWallpaper.Height = 401
roseTabs.LabelFontSize = 9
roseTabs.LabelFontBold = True
roseResourceTB.Left = 260
roseResourceTB.Top = 96
roseResourceTB.Width = 240
roseResourceTB.Height = 57
roseResourceTB.SetWallpaper.Width = 241
roseResourceTB.SetWallpaper.Height = 58
lblMessage.Left = 300
lblMessage.Top = 200
lblMessage.Width = 200
lblMessage.Height = 230
lblMessage.FontName = Arial
lblMessage.FontBold = False
lblMessage.FontSize = 12
lblMessage.ForeColor = RGB(130,44,5)
OpenHelpAtStartUp = False
)";

constexpr const char* kToolbar =
    "Help,help.bmp,0,0\r\nCulture Tips,culture.bmp,40,0\r\nDictionary,dict.bmp,80,0\r\n"
    "Notes,notes.bmp,120,0\r\nProgressReport,report.bmp,160,0\r\n";

// The root name and page count go with prod.1.bmp and prod.2.bmp, which the constructor writes
// beside this file; change them together.
constexpr const char* kProductConfig =
    "[CONFIG]\r\nrootfilename = prod\r\nnumpages = 2\r\n"
    "prev.left = 10\r\nprev.top = 440\r\nprev.picture = prev.bmp\r\n"
    "next.left = 580\r\nnext.top = 440\r\nnext.picture = next.bmp\r\n"
    "return.left = 300\r\nreturn.top = 440\r\nreturn.picture = return.bmp\r\n";

// The constructor gives each of these a single byte of content, so they can be found by name but
// not decoded as pictures or films.
constexpr const char* kPictures[] = {"menu.bmp",     "tutorial.bmp", "progress.bmp",  "userid.bmp",
                                     "products.bmp", "exit.bmp",     "unittree.bmp",  "lessontree.bmp",
                                     "manual.bmp",   "hand.bmp",     "introbkgd.bmp", "closebkgd.bmp",
                                     "opening.mov",  "closing.mov",  "help.bmp",      "culture.bmp",
                                     "dict.bmp",     "notes.bmp",    "report.bmp"};

// Appends the low byte first, whatever the machine's own order. The unsigned copy keeps sign bits
// out of the shift: -2 becomes FE FF.
void PutInt16(std::string& bytes, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    bytes += static_cast<char>(bits & 0xFF);
    bytes += static_cast<char>(bits >> 8);
}

// Copies the double's bits into an integer, which can be shifted, and appends its bytes from
// lowest to highest: 60 is 0x404E000000000000 and gives six zero bytes, then 4E 40.
void PutDouble(std::string& bytes, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

} // namespace

TestCourse::TestCourse(fs::path root) : m_root(std::move(root)) {
    // Whatever stands at the root is deleted first, so the path must be one given over to the
    // test. Nothing left by an earlier run can then show through.
    fs::remove_all(m_root);
    for (const char* marker : {"disc/ZARVENTLEVELTWO", "disc/CD1", "disc/CD5"})
        WriteFile(m_root / marker, "");
    WriteFile(m_root / "menu/res/menu.cfg", kMenuConfig);
    WriteFile(m_root / "menu/res/toolbar.def", kToolbar);
    WriteFile(m_root / "menu/Product.cfg", "[CONFIG]\r\ndirectory = 1\r\n");
    WriteFile(m_root / "menu/pcx/Product/1/Product.cfg", kProductConfig);
    for (const char* picture : {"prod.1.bmp", "prod.2.bmp", "prev.bmp", "next.bmp", "return.bmp"})
        WriteFile(m_root / "menu/pcx/Product/1" / picture, "x");
    for (const char* picture : kPictures)
        WriteFile(m_root / "menu/pcx" / picture, "x");
    fs::create_directories(m_root / "students");
}

std::vector<std::string> TestCourse::CourseEntries() {
    return {"2.1 = Greetings | 65536",
            "2.1.1.1 = Hello | 65537",
            "2.1.1.1.1.1 = Listen | 65537 | 1 | Listen.CTool",
            "2.1.1.1.2.1 = Speak | 65537 | 2 | Speak.CTool",
            "2.5 = Travel | 327680",
            "2.5.1.3 = At the station | 327683",
            "2.5.1.3.1.1 = Words | 327683 | 1 | Words.CTool",
            "2.5.1.3.2.1 = Dialogue | 327683 | 2 | Dialogue.CTool",
            "2.5.1.3.3.1 = Quiz | 327683 | 3 | Quiz.CTool"};
}

core::Variant TestCourse::CourseList() {
    std::vector<core::Variant> entries;
    for (const std::string& entry : CourseEntries())
        entries.push_back(core::Variant::Text(entry));
    return core::Variant::Array(1, std::move(entries));
}

// Replaces these four settings and leaves the rest of the script alone. The menu configuration it
// answers with is the course list, not the text of menu.cfg.
void TestCourse::ScriptInto(ComponentScript& script) const {
    script.cdRoots = {DiscRoot()};
    script.paths = {{"", MenuPath()}, {"PCX", PicturePath()}, {"RES", ResourcePath()}};
    script.menuConfig = CourseList();
    script.studentsFolder = StudentsFolder();
}

void TestCourse::WriteFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps \r\n as given and stops Windows from widening a 0A byte inside a progress
    // file.
    std::ofstream(file, std::ios::binary) << content;
}

// The header takes 2 + 27 * 2 = 56 bytes and a record 38 + 2 + 8 + 8 = 56, so the header fills
// exactly one record's place and the nth key, counted from 1, starts at byte 56 * n. The last
// record number is written as given, not taken from the number of keys, so the two may differ.
void TestCourse::WriteProgress(const fs::path& file, int lastRecord, const std::vector<std::string>& keys) {
    constexpr size_t kKeyBytes = 38;
    constexpr size_t kChangedSlots = 27;
    std::string bytes;
    PutInt16(bytes, static_cast<std::int16_t>(lastRecord));
    for (size_t slot = 0; slot < kChangedSlots; ++slot)
        PutInt16(bytes, 0);
    for (const std::string& key : keys) {
        // Keys are cut or padded to 38 bytes: "2.1" gets 35 spaces, and a key of 40 loses its last
        // two characters. Taking the minimum keeps the unsigned subtraction from wrapping on long
        // keys.
        bytes += key.substr(0, kKeyBytes);
        bytes.append(kKeyBytes - std::min(key.size(), kKeyBytes), ' ');
        bytes += "  ";
        PutDouble(bytes, 45000.5);
        PutDouble(bytes, 60);
    }
    WriteFile(file, bytes);
}

// The separator at the end lets a caller add a file or student name by plain concatenation.
std::string TestCourse::Folder(const char* relative) const {
    return (m_root / relative).string() + platform::system::kPathSeparator;
}

} // namespace host
