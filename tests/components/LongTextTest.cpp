/*
 * Opens each window that shows long text, once with the demo course's own text and once with ten
 * times as much, and checks that it fits the screen and can be read to its end by keyboard. The
 * helpers read the demo's files and lengthen them; the fixture writes the result into a temporary
 * course folder, opens the window through the resource manager or the tool manager, and keeps its
 * surface. The single test then presses keys on that surface and watches which lines the text box
 * shows.
 */
#include "FakeCourseMgrListen.h"
#include "components/common/StudentFolders.h"
#include "components/resourcemgr/CResourceMgr.h"
#include "components/toolmgr/CToolMgr.h"
#include "core/CodePage.h"
#include "host/course_tree/CourseListBuilder.h"
#include "host/course_tree/MenuList.h"
#include "platform/fake/FakePlatform.h"
#include "platform/system/FileContent.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace components::test {
namespace {

using core::Variant;

// The surface in pixels, against which the converted window positions are checked.
constexpr int kSurfaceWidth = 640;
constexpr int kSurfaceHeight = 480;

// A missing file fails the test but does not stop it: the caller goes on with an empty string.
std::string DemoFile(std::string_view relative) {
    const std::optional<std::string> text =
        platform::system::ReadFileContent(std::filesystem::path(DEMO_COURSE_DIR) / relative);
    if (!text)
        ADD_FAILURE() << "the demo has no " << relative;
    return text.value_or("");
}

std::vector<std::string> DemoLines(std::string_view relative) {
    std::vector<std::string> lines;
    std::istringstream in(DemoFile(relative));
    for (std::string line; std::getline(in, line);) {
        // The carriage return goes first, so that a line holding nothing else counts as empty
        // below.
        if (line.ends_with('\r'))
            line.pop_back();
        if (!line.empty() && !line.starts_with('#'))
            lines.push_back(line);
    }
    return lines;
}

// The longest value of that key ("phrase", "text") in the demo's lessons.
std::string LongestLessonValue(std::string_view key) {
    std::string longest;
    for (const auto& lesson :
         std::filesystem::directory_iterator(std::filesystem::path(DEMO_COURSE_DIR) / "lessons")) {
        for (const std::string& line : DemoLines("lessons/" + lesson.path().filename().string())) {
            // The line must start with the key, one space, the equals sign and one space. Length
            // is counted in bytes, the first of equally long values wins, and the result is empty
            // if no lesson has the key.
            const std::string prefix = std::string(key) + " = ";
            if (line.starts_with(prefix) && line.size() - prefix.size() > longest.size())
                longest = line.substr(prefix.size());
        }
    }
    return longest;
}

// The text made ten times as long: each paragraph ten times over, so that paragraphs, not only lines, grow.
std::string Lengthened(const std::string& text, int times) {
    // A newline goes between copies and not after the last, so one copy is the text unchanged.
    std::string longer;
    for (int time = 0; time < times; ++time)
        longer += (time == 0 ? "" : "\n") + text;
    return longer;
}

// The demo's course list, with the units renumbered after the first copy, as a course of that many times its
// units would list them.
std::vector<Variant> CourseList(int times) {
    std::vector<Variant> entries;
    const std::vector<std::string> lines = DemoLines("courselist.txt");
    for (int time = 0; time < times; ++time) {
        for (const std::string& line : lines) {
            // "2.<unit>..." = Title | <unit x 65536 + lesson> ...
            const size_t unitStart = 2;
            // A space ends the number too, because a unit's own line has no further dot, as in
            // "2.1 = Unit".
            const size_t unitEnd = line.find_first_of(". ", unitStart);
            const int unit = std::stoi(line.substr(unitStart, unitEnd - unitStart)) + 3 * time;
            std::string entry = line.substr(0, unitStart) + std::to_string(unit) + line.substr(unitEnd);
            const size_t bar = entry.find("| ") + 2;
            // The key may be the last thing on the line; the search then finds nothing and the
            // line's length is taken as its end.
            const size_t keyEnd = std::min(entry.find_first_of(" |", bar), entry.size());
            const int key = std::stoi(entry.substr(bar, keyEnd - bar)) % 65536 + unit * 65536;
            entry = entry.substr(0, bar) + std::to_string(key) + entry.substr(keyEnd);
            entries.push_back(Variant::Text(entry));
        }
    }
    return entries;
}

struct Case {
    // Selects the branch in Open and, for the texts, is also the file name without its ending, so
    // its letter case matters.
    std::string Name;
    int Times = 1;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.Name + (info.param.Times == 1 ? "AsInTheDemo" : "TenTimesLonger");
}

// Every text area of the components' windows with the demo's longest text of its kind, and with one ten times
// longer, on 640 x 480: the area lies inside its window and the window inside the surface, and the keys bring
// every line of the text into view.
class LongTextTest : public ::testing::TestWithParam<Case> {
protected:
    LongTextTest() { m_frame->Show(); }

    // Opens the window of the case; answers its text box, and the key its window's keys go to.
    platform::fake::FakeTextBox& Open(const Case& test) {
        const int times = test.Times;
        // Read and Speak are lesson tools and belong to the tool manager; the other cases are
        // windows of the resource manager.
        if (test.Name == "Read" || test.Name == "Speak")
            return OpenLesson(test.Name, times);
        m_resources = std::make_unique<CResourceMgr>(m_ui, m_folder.Path() / "course");
        m_resources->Attach(m_listener, "RESMGR");
        if (test.Name == "Dictionary") {
            // Later copies get their number put after the word, so "cat = ..." becomes "cat1 =
            // ..." and the entries stay distinct. Each line needs " =" in it, or substr throws.
            std::string words;
            for (int time = 0; time < times; ++time) {
                for (const std::string& line : DemoLines("dictionary.txt"))
                    words += time == 0 ? line + "\n"
                                       : line.substr(0, line.find(" =")) + std::to_string(time) +
                                             line.substr(line.find(" =")) + "\n";
            }
            m_folder.Write("course/dictionary.txt", words);
        } else if (test.Name == "Notes") {
            // The notes lie outside the course folder, so the request below hands over their full
            // path, where the other texts are asked for by file name alone.
            m_folder.Write("notes.txt", Lengthened(DemoFile("texts/help.txt"), times));
        } else if (test.Name != "ProgressReport") {
            m_folder.Write("course/texts/" + test.Name + ".txt",
                           Lengthened(DemoFile("texts/" + test.Name + ".txt"), times));
        }
        const std::string alias = test.Name == "help"         ? "Help"
                                  : test.Name == "culture"    ? "Culture Tips"
                                  : test.Name == "strategies" ? "Learning Strategies"
                                  : test.Name == "tutorial"   ? "Tutorial"
                                                              : test.Name;
        const Variant value = test.Name == "Notes" ? Variant::Text((m_folder.Path() / "notes.txt").string())
                              : alias == "Tutorial" || alias == "Dictionary"
                                  ? Variant::Empty()
                                  : Variant::Text(test.Name + ".txt");
        // The files have to be written by now, since this request opens the window on them.
        m_resources->ResourceRequest(alias, 2, value);
        if (alias == "ProgressReport") {
            // The report needs a second request that brings a course list. The builder fills the
            // list object through a reference, and items of type 2 get 95 seconds each.
            auto list = std::make_shared<host::MenuList>();
            host::CourseListBuilder builder(*list, [](std::string_view) {});
            EXPECT_TRUE(builder.BuildMenuList(Variant::Array(1, CourseList(times))));
            list->ForEach([](host::CourseItem& item) {
                if (item.ItemType() == 2)
                    item.SetMember("TotalSeconds", Variant::Double(95));
                return true;
            });
            m_resources->ResourceRequest(alias, 1, Variant::FromObject(list));
        }
        // Only valid after the request, which creates the window. The cast throws if the window is
        // not the fake platform's surface. The pointer does not own it.
        m_surface = &dynamic_cast<platform::fake::FakeSurface&>(m_resources->FindWindow(alias)->Window());
        return m_ui.FindTextBox("txtText");
    }

    platform::fake::FakeTextBox& OpenLesson(const std::string& tool, int times) {
        const std::string lesson = tool == "Read"
                                       ? "[2.1.1.1.1]\ntext = " + Lengthened(LongestLessonValue("text"), 1) +
                                             "\ntranslation = " + LongestLessonValue("translation") + "\n"
                                       : "[2.1.1.1.1]\nphrase = " + LongestLessonValue("phrase") +
                                             "\nmeaning = " + LongestLessonValue("meaning") + "\n";
        std::string content = lesson;
        // Ten times longer: the text or phrase itself, one line of the lesson file ten times as long.
        if (times > 1) {
            // The copies are joined by spaces because a value must stay on its one line: "phrase =
            // Hello" three times over becomes "phrase = Hello Hello Hello". The key is first met
            // at the field itself, right after the section header, and a newline always follows
            // the value.
            const std::string key = tool == "Read" ? "text = " : "phrase = ";
            const size_t start = content.find(key) + key.size();
            const size_t end = content.find('\n', start);
            std::string value = content.substr(start, end - start);
            std::string longer = value;
            for (int time = 1; time < times; ++time)
                longer += " " + value;
            content = content.substr(0, start) + longer + content.substr(end);
        }
        // A list just big enough for one lesson: 65537 is unit 1 * 65536 + lesson 1. The last
        // entry names the tool under the same lesson.
        m_folder.Write("course/courselist.txt", "2.1 = Unit | 65536\n2.1.1.1 = Lesson | 65537\n"
                                                "2.1.1.1.1.1 = Tool | 65537 | 1 | " +
                                                    tool + "\n");
        // The lesson is encoded in the system code page, as it may hold letters beyond ASCII; the
        // list above is plain ASCII and needs no conversion.
        m_folder.Write("course/lessons/2.1.1.1.txt", core::EncodeCodePage(content, core::SystemCodePage()));
        // The folder bears the name that the fake listener gives as StudentName.
        std::filesystem::create_directories(m_folder.Path() / "students" / "Anna");
        m_toolMgr = std::make_unique<CToolMgr>(m_ui, m_folder.Path() / "course",
                                               StudentFolders(m_folder.Path() / "students"));
        m_toolMgr->Attach(m_listener, "TOOLMGR");
        // The tool is loaded before the lesson runs, both with the id that heads the section
        // written above. The lesson's surface and text box are looked up only afterwards.
        m_toolMgr->LoadTool(tool, "2.1.1.1.1");
        m_toolMgr->RunLesson("2.1.1.1.1");
        m_surface = &m_ui.FindSurface("frmLesson");
        return m_ui.FindTextBox(tool == "Read" ? "txtText" : "txtPhrase");
    }

    // Destruction runs upwards from the last member, so the managers go before the listener, the
    // frame and the platform they were given, and the folder goes last.
    TemporaryFolder m_folder;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    FakeCourseMgrListen m_listener{m_frame.get()};
    std::unique_ptr<CResourceMgr> m_resources;
    std::unique_ptr<CToolMgr> m_toolMgr;
    platform::fake::FakeSurface* m_surface = nullptr;
};

TEST_P(LongTextTest, EveryLineCanBeBroughtIntoViewWithTheKeysAndNothingLiesOutsideTheSurface) {
    platform::fake::FakeTextBox& text = Open(GetParam());
    ASSERT_NE(m_surface, nullptr);
    ASSERT_FALSE(text.Lines().empty());

    // The box is measured in pixels relative to its window, so it is compared with the window's
    // size alone.
    EXPECT_GE(text.Left(), 0);
    EXPECT_GE(text.Top(), 0);
    EXPECT_LE(text.Left() + text.Width(), m_surface->PixelWidth());
    EXPECT_LE(text.Top() + text.Height(), m_surface->PixelHeight());
    // The window's position is in twips but its size in pixels, so the position is divided first.
    // At 15 twips to a pixel, a Left of 1500 is 100 pixels and leaves 540 for the width.
    const float twips = m_ui.TwipsPerPixelX();
    EXPECT_GE(m_surface->Left(), 0);
    EXPECT_GE(m_surface->Top(), 0);
    EXPECT_LE(m_surface->Left() / twips + static_cast<float>(m_surface->PixelWidth()), kSurfaceWidth);
    EXPECT_LE(m_surface->Top() / twips + static_cast<float>(m_surface->PixelHeight()), kSurfaceHeight);
    ASSERT_GT(text.LinesInView(), 0);

    // Collects the index of each line that was in view at some stop. Indexes past the last line
    // may get in on a short page; they do no harm, as only real lines are looked up.
    std::set<int> seen;
    const auto note = [&] {
        for (int line = text.FirstLine(); line < text.FirstLine() + text.LinesInView(); ++line)
            seen.insert(line);
    };
    // Start from the top whatever the window showed when it opened, or the first lines might never
    // be noted.
    EXPECT_EQ(m_surface->FireKeyDown(platform::kKeyHome, platform::kCtrl), 0);
    EXPECT_EQ(text.FirstLine(), 0);
    note();
    // Each press that moves the text moves it by at least one line, so as many presses as lines
    // are enough. The first press that changes nothing means the end is reached.
    for (size_t press = 0; press < text.Lines().size(); ++press) {
        const int before = text.FirstLine();
        EXPECT_EQ(m_surface->FireKeyDown(platform::kKeyPageDown, 0), 0);
        note();
        if (text.FirstLine() == before)
            break;
    }
    for (int line = 0; line < static_cast<int>(text.Lines().size()); ++line)
        EXPECT_TRUE(seen.contains(line)) << "line " << line << " of " << text.Lines().size() << ": "
                                         << text.Lines()[static_cast<size_t>(line)];
    // Takes a character to be 0.6 of the font size wide, rounded up. At size 12 that is 7.2, so 8
    // pixels, and a box 400 wide holds 50 columns.
    const int columns = text.Width() / static_cast<int>(std::ceil(text.GetFont().Size * 0.6f));
    for (const std::string& line : text.Lines())
        EXPECT_LE(static_cast<int>(std::ranges::count_if(line, [](char c) { return (c & 0xC0) != 0x80; })),
                  columns)
            << line;
}

// Nine kinds of text, each at both lengths. A new kind needs a branch in Open, and a length other
// than 1 is labelled as ten times longer by CaseName.
INSTANTIATE_TEST_SUITE_P(Table, LongTextTest,
                         ::testing::Values(Case{"help", 1}, Case{"help", 10}, Case{"culture", 1},
                                           Case{"culture", 10}, Case{"strategies", 1}, Case{"strategies", 10},
                                           Case{"tutorial", 1}, Case{"tutorial", 10}, Case{"Dictionary", 1},
                                           Case{"Dictionary", 10}, Case{"Notes", 1}, Case{"Notes", 10},
                                           Case{"ProgressReport", 1}, Case{"ProgressReport", 10},
                                           Case{"Read", 1}, Case{"Read", 10}, Case{"Speak", 1},
                                           Case{"Speak", 10}),
                         CaseName);

} // namespace
} // namespace components::test
