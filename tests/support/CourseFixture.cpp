/*
 * Sets up a course manager on the fake platform and reads back what it did. The constructor
 * prepares the components, script and idle handler before creating the manager, and Start runs
 * Init separately, so a test can change the script in between. The idle handler ends a playing
 * presentation, and the accessors query the log and the windows.
 */
#include "tests/support/CourseFixture.h"

#include "host/mainwindow/frmMDIMain.h"
#include "host/menu/frmMenu.h"
#include "host/startup/modMain.h"
#include "platform/system/RegistryStore.h"
#include "tests/support/ScriptedComponents.h"

#include <stdexcept>

namespace host {

namespace fs = std::filesystem;

namespace {

bool IsComponentLine(const std::string& line) {
    for (const char* prefix :
         {"InfoRequestor.", "StudentRecords", "ToolMgr.", "ResourceMgr.", "CreateObject(", "MessageBox("})
        if (line.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// The presentation window is hidden when it finishes, so a visible one whose movie plays is still to end; one
// that shows before its movie is opened is left to start it.
void PlayPresentationThrough(platform::fake::FakePlatform& ui) {
    // Either lookup throws when there is no such window or control, which counts as nothing
    // playing.
    try {
        if (!ui.FindSurface("frmOpenClose").Visible() || !ui.FindVideoControl("ctlVideo").Playing())
            return;
    } catch (const std::out_of_range&) {
        return;
    }
    ui.Post([&ui] {
        ui.FindVideoControl("ctlVideo").FireMovieDone();
        ui.TickTimers("ctlTimerVideo");
    });
}

} // namespace

// Members are built in the order the header declares them, so ui and course exist before factory
// uses them.
CourseFixture::CourseFixture(const std::string& name)
    : course(fs::path(TEST_BINARY_DIR) / "course-fixtures" / name),
      factory(platform::system::RegistryStore(course.Root() / "no-registry.reg"), ComponentContext{&ui}) {
    InjectScriptedComponents(factory, script);
    course.ScriptInto(script);
    script.currentStudent = "Anna";
    ui.SetIdleHandler([this](platform::fake::FakePlatform::IdleSource) { PlayPresentationThrough(ui); });
    ui.Log().AddSubstitution(course.Root().string(), "$DIR");
    mgr = std::make_unique<CCourseMgr>(ui, factory, "/opt/zarvent");
}

CourseFixture::~CourseFixture() {
    // The manager goes first, so the flags end up false for the next fixture whatever its teardown
    // does to them.
    mgr.reset();
    g_bServer = g_bLocal = g_bLan = g_bDisableDirectDraw = false;
}

void CourseFixture::Start() {
    mgr->Init("2");
}

// Passing a LogSize() taken before a step gives only that step's lines; a start at or past the end
// gives none.
std::vector<std::string> CourseFixture::ComponentLines(size_t from) const {
    std::vector<std::string> lines;
    const std::vector<std::string>& all = ui.Log().Lines();
    for (size_t i = from; i < all.size(); ++i)
        if (IsComponentLine(all[i]))
            lines.push_back(all[i]);
    return lines;
}

std::vector<std::string> CourseFixture::BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.MessageBoxes())
        texts.push_back(box.Text);
    return texts;
}

bool CourseFixture::Busy() const {
    return mgr->MainWindow().g_bOpeningIsPlaying;
}

bool CourseFixture::MenuEnabled() const {
    return mgr->MainWindow().Menu().Window().Enabled();
}

bool CourseFixture::MenuVisible() const {
    return mgr->MainWindow().Menu().Window().Visible();
}

} // namespace host
