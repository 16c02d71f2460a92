/*
 * Sets up a course tree on a fake platform with a small course, a fixed style and a temporary
 * progress file, for tests to derive from. The fixture is also the tree's listener: key, mouse and
 * timer notifications go from the fake controls through it into the tree, and the tree's requests
 * and lesson clicks come back to it and are recorded. A test calls Build for a bare menu list or
 * Start for the full sequence, then reads the result through the fake views and the log.
 */
#pragma once

#include "ProgressWriter.h"
#include "host/course_tree/CourseTree.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace host::test {

using platform::RGB;

// Unit 1 holds Greetings (two tools), Numbers (one tool) and a lesson without tools; unit 2 holds Travel;
// unit 3 has no lessons.
inline const std::vector<std::string> kTreeCourse = {
    "1.1 = Unit one | 65536",
    "1.2 = Unit two | 131072",
    "1.3 = Unit three | 196608",
    "1.1.1.1 = Greetings | 65537",
    "1.1.1.1.1.1 = Listen | 65537 | 1 | Listening",
    "1.1.1.1.2.1 = Speak | 65537 | 2 | Speaking",
    "1.1.1.2 = Numbers | 65538",
    "1.1.1.2.1.1 = Count | 65538 | 1 | Counting",
    "1.1.1.3 = Empty | 65539",
    "1.2.1.1 = Travel | 131073",
    "1.2.1.1.1.1 = Ask | 131073 | 1 | Asking",
};

// Each colour set here differs from the others and each level has its own font size, so a node
// drawn with the wrong entry of the style fails its comparison. Bold is set for units only.
inline TreeStyle TestStyle() {
    TreeStyle style;
    style.UnitFontSize = 12;
    style.UnitAttrBold = true;
    style.UnitForeRGB = RGB(0, 0, 128);
    style.LessonFontSize = 10;
    style.LessonForeRGB = RGB(0, 0, 200);
    style.ToolFontSize = 9;
    style.ToolForeRGB = RGB(0, 100, 0);
    style.SelectedForeRGB = RGB(255, 255, 255);
    style.SelectedBackRGB = RGB(10, 10, 10);
    style.EnteredForeRGB = RGB(128, 0, 0);
    style.HiLiteForeRGB = RGB(255, 0, 0);
    style.HiLiteBackRGB = RGB(255, 255, 0);
    return style;
}

// Own copies of one click's arguments, so a test can read them after the call has returned.
struct LessonClickRecord {
    std::string lessonId;
    std::vector<std::string> toolIds;
    std::vector<std::string> toolClasses;
};

// The menu's side of the course tree on the fake platform: its surface, the two trees at their created
// places, the message label and the cursor-check timer, with the surface's and the timer's notifications
// passed on as the menu passes them.
class CourseTreeFixture : public testing::Test,
                          public CourseTreeEvents,
                          public platform::TimerEvents,
                          public platform::SurfaceEvents {
protected:
    // The members, m_folder included, are already built when this body runs, which is why the path
    // can be formed here. Only the name is set; a test that wants progress writes the file itself.
    CourseTreeFixture() {
        progressFile = (m_folder / "Progress.dat").string();

        frame->Show();
        menu->Show();
        menu->SetListener(this);
        // The trees share top and height and leave a gap: units span 46 to 205 across, lessons 256
        // to 512. Tests that move the pointer depend on these places.
        Place(*unitTree, 46, 169, 159, 264);
        Place(*lessonTree, 256, 169, 256, 264);
        cursorCheck->SetInterval(800);
        cursorCheck->SetEnabled(true);
        tree.SetStyle(TestStyle());
        tree.ResetSelectionState();
    }

    void GetProgressFileName(std::string& filename) override {
        // Counted so that a test can tell whether, and how often, the tree asked for the name.
        ++progressRequests;
        filename = progressFile;
    }
    void LessonClick(const std::string& LessonID, const std::vector<std::string>& ToolId,
                     const std::vector<std::string>& ToolClass) override {
        lessonClicks.push_back({LessonID, ToolId, ToolClass});
    }
    void OnTimer() override { tree.CursorCheckTick(); }
    void OnClick() override {}
    void OnMouseMove(int, int, float, float) override { tree.SurfaceMouseMove(); }
    // The key code is passed on by reference, so a change the tree makes to it reaches the caller.
    void OnKeyDown(int& keyCode, int shift) override { tree.KeyDown(keyCode, shift); }

    // A failed assertion here ends only Build, not the test or Start that called it.
    void Build(const std::vector<std::string>& entries = kTreeCourse) {
        std::vector<core::Variant> texts;
        for (const std::string& entry : entries) {
            texts.push_back(core::Variant::Text(entry));
        }
        ASSERT_TRUE(tree.BuildMenuList(core::Variant::Array(1, std::move(texts))));
    }
    // Builds, merges the progress file when there is one, and fills the unit tree, as the menu starts.
    void Start(const std::vector<std::string>& entries = kTreeCourse) {
        Build(entries);
        // The merge needs the items that Build listed, and the fill comes last so that the merged
        // progress shows in the unit nodes.
        tree.MergeProgressData(progressFile);
        tree.FillUnitTree();
    }
    // The key must name an item of a list already built, because the result is dereferenced at
    // once. Tools go by their id, such as 1.1.1.1.1, not by the longer entry key.
    CourseItem& Item(const std::string& key) { return *tree.GetMenuList()->Find(key); }
    // The lookups go by control name, so these names must stay equal to those given to the Create
    // calls below.
    platform::fake::FakeTreeView& Units() { return platform.FindTreeView("SSUnitTree"); }
    platform::fake::FakeTreeView& Lessons() { return platform.FindTreeView("SSLessonTree"); }
    platform::fake::FakeSurface& Menu() { return platform.FindSurface("frmMenu"); }
    std::vector<std::string> LinesOf(std::string_view object) const { return platform.Log().Lines(object); }
    std::filesystem::path Folder() const { return m_folder.Path(); }

    static void Place(platform::TreeView& view, int left, int top, int width, int height) {
        view.SetLeft(left);
        view.SetTop(top);
        view.SetWidth(width);
        view.SetHeight(height);
    }

    // Declaration order matters from here to the tree: the platform creates the controls, the
    // surface needs the frame, the controls need the surface, and the tree is given references to
    // them. Destruction runs backwards, so the tree goes before its controls and the platform
    // after them.
    platform::fake::FakePlatform platform;
    std::unique_ptr<platform::FrameWindow> frame = platform.CreateFrameWindow();
    std::unique_ptr<platform::Surface> menu = platform.CreateSurface(*frame, "frmMenu");
    std::unique_ptr<platform::Label> lblMessage = platform.CreateLabel(*menu, "lblMessage");
    std::unique_ptr<platform::TreeView> unitTree = platform.CreateTreeView(*menu, "SSUnitTree");
    std::unique_ptr<platform::TreeView> lessonTree = platform.CreateTreeView(*menu, "SSLessonTree");
    std::unique_ptr<platform::Timer> cursorCheck = platform.CreateTimer("tmrCursorCheck", *this);
    CourseTree tree{platform, *menu, *lblMessage, *unitTree, *lessonTree, *cursorCheck, *this};

    std::string progressFile;
    int progressRequests = 0;
    // One record for each LessonClick, in the order they arrived.
    std::vector<LessonClickRecord> lessonClicks;

private:
    TemporaryFolder m_folder;
};

} // namespace host::test
