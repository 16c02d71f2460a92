/*
 * Checks how CInfoRequestor turns a course folder into paths, a course list and a choice between
 * two copies of the course. The tests write courselist.txt into a temporary folder, ask the object
 * and compare the Variant or the path that comes back; failures are expected as core::Error with a
 * number. The last test hands the list from MenuConfig to CourseListBuilder, which fills a
 * MenuList, and so covers the way from the demo's text file to the menu items.
 */
#include "components/inforequest/CInfoRequestor.h"
#include "core/Error.h"
#include "host/course_tree/CourseListBuilder.h"
#include "host/course_tree/MenuList.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace components::test {
namespace {

class InfoRequestorTest : public ::testing::Test {
protected:
    std::string Folder(std::string_view relative) const {
        return (m_folder.Path() / relative).string() + "/";
    }

    TemporaryFolder m_folder;
    // Built from the path of m_folder, so it has to stay below it: members are initialised in the
    // order of their declaration.
    CInfoRequestor m_info{m_folder.Path()};
};

TEST_F(InfoRequestorTest, GivesTheMenuFoldersEndingWithTheSeparator) {
    // The last row asks in small letters and gets the same folder as the second, so names are
    // matched without regard to case.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"MENU", "", Folder("menu")},
        {"MENU", "PCX", Folder("menu/pcx")},
        {"MENU", "RES", Folder("menu/res")},
        {"menu", "pcx", Folder("menu/pcx")},
    };
    for (const auto& [area, kind, folder] : cases)
        EXPECT_EQ(m_info.GetPath(area, kind), folder) << area << ", " << kind;
}

TEST_F(InfoRequestorTest, RaisesForAFolderTheCourseDoesNotHave) {
    // The first pair is a known area with an unknown kind, the second an unknown area. ADD_FAILURE
    // does not leave the test, so the second pair is tried even when the first fails to throw.
    for (const auto& [area, kind] : {std::pair{"MENU", "WAV"}, std::pair{"TOOLS", ""}}) {
        try {
            m_info.GetPath(area, kind);
            ADD_FAILURE() << area << ", " << kind;
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), 5);
        }
    }
}

TEST_F(InfoRequestorTest, TheDiscRootIsTheCourseFolderWithTheSeparator) {
    EXPECT_EQ(m_info.CDRoot(), m_folder.Path().string() + "/");
}

TEST_F(InfoRequestorTest, OpensACourseThatHasACourseList) {
    // A folder without a list is answered with false, not with an exception. The same object says
    // true once the file is there, so the first answer must not be remembered.
    EXPECT_EQ(m_info.OpenCourse("2", "/program"), core::Variant::Boolean(false));
    m_folder.Write("courselist.txt", "2.1 = Unit | 65536\n");
    EXPECT_EQ(m_info.OpenCourse("2", "/program"), core::Variant::Boolean(true));
    EXPECT_EQ(m_info.OpenCourseId(), "2");
}

TEST_F(InfoRequestorTest, TheMenuConfigurationIsTheListsEntriesFromIndexOne) {
    // The comment, the empty line, the outer blanks and both kinds of line end must vanish, which
    // leaves two of the four lines.
    m_folder.Write("courselist.txt",
                   "# comment\r\n\r\n  2.1 = Unit one | 65536  \r\n2.1.1.1 = Lesson | 65537\n");

    const core::Variant config = m_info.MenuConfig();

    ASSERT_EQ(config.Kind(), core::VariantKind::Array);
    EXPECT_EQ(config.ArrayLowerBound(), 1);
    EXPECT_EQ(config.ArrayElements(), (std::vector{core::Variant::Text("2.1 = Unit one | 65536"),
                                                   core::Variant::Text("2.1.1.1 = Lesson | 65537")}));
}

TEST_F(InfoRequestorTest, TheListsTitlesAreDecodedFromTheSystemCodePage) {
    // The literals are cut after \xDF because a hex escape runs on as long as hex digits follow,
    // and the e of the word would be taken into it.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"1252", "2.1 = Caf\xE9 | 65536", "2.1 = Caf\u00E9 | 65536"},
        {"1252",
         "2.2 = Gr\xF6\xDF"
         "e | 131072",
         "2.2 = Gr\u00F6\u00DF"
         "e | 131072"},
        {"1251", "2.1 = \xCF\xF0\xE8\xE2\xE5\xF2 | 65536",
         "2.1 = \u041F\u0440\u0438\u0432\u0435\u0442 | 65536"},
    };
    for (const auto& [codePage, written, shown] : cases) {
        const EnvironmentVariable systemCodePage("COURSEHOST_ACP", codePage);
        m_folder.Write("courselist.txt", written + "\r\n");

        EXPECT_EQ(m_info.MenuConfig().ArrayElements(), std::vector{core::Variant::Text(shown)}) << codePage;
    }
}

TEST_F(InfoRequestorTest, AMissingCourseListIsAnError) {
    try {
        m_info.MenuConfig();
        FAIL();
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 53);
    }
}

// The demo's own course list, through the menu's builder: the configuration has the shape the menu takes.
// Which copy of the course the modes read: the server's only with -server alone and a server course set.
TEST(InfoRequestorModesTest, TheServerCourseIsReadWithServerModeAloneAndTheSeatsOwnCopyOtherwise) {
    TemporaryFolder folder;
    folder.Write("seat/courselist.txt", "2.1 = Seat | 65536\n");
    folder.Write("server/courselist.txt", "2.1 = Server | 65536\n");
    // Read names the folder expected to be used. Server mode with local mode also on falls back to
    // the seat, and so does server mode without a server folder.
    const struct {
        bool Server;
        bool Local;
        bool ServerCourseSet;
        const char* Read;
    } cases[] = {
        {false, false, true, "seat"}, {true, false, true, "server"}, {false, true, true, "seat"},
        {true, true, true, "seat"},   {true, false, false, "seat"},
    };
    for (const auto& [server, local, serverCourseSet, read] : cases) {
        CInfoRequestor info(folder / "seat",
                            serverCourseSet ? std::optional(folder / "server") : std::nullopt);
        info.ServerMode(server);
        info.LocalMode(local);
        const std::string where = std::string("server ") + (server ? "on" : "off") + ", local " +
                                  (local ? "on" : "off") + (serverCourseSet ? "" : ", no server course");

        EXPECT_EQ(info.OpenCourse("2", "/program"), core::Variant::Boolean(true)) << where;
        EXPECT_EQ(info.CDRoot(), (folder / read).string() + "/") << where;
        EXPECT_EQ(info.GetPath("MENU", "PCX"), (folder / read / "menu" / "pcx").string() + "/") << where;
        EXPECT_EQ(
            info.MenuConfig(),
            core::Variant::Array(
                1, {core::Variant::Text(std::string("2.1 = ") +
                                        (read == std::string("seat") ? "Seat" : "Server") + " | 65536")}))
            << where;
    }
}

TEST(DemoCourseList, BuildsThreeUnitsOfThreeLessonsOfThreeOrFourTools) {
    CInfoRequestor info(DEMO_COURSE_DIR);
    host::MenuList list;
    std::vector<std::string> messages;
    host::CourseListBuilder builder(list, [&](std::string_view text) { messages.emplace_back(text); });

    ASSERT_TRUE(builder.BuildMenuList(info.MenuConfig()));

    EXPECT_TRUE(messages.empty());
    // ItemType is used as the index, so the three item kinds have to lie within 0 to 2. Positions
    // in the list start at 1. Nine lessons of three or four tools make 30 when six have three and
    // three have four: 18 + 12.
    int counts[3] = {};
    for (size_t position = 1; position <= list.Count(); ++position)
        ++counts[list.At(position)->ItemType()];
    EXPECT_EQ(counts[host::kUnitItem], 3);
    EXPECT_EQ(counts[host::kLessonItem], 9);
    EXPECT_EQ(counts[host::kToolItem], 30);
    const host::LessonTools tools = list.GetLessonTools("2.2.1.3");
    EXPECT_EQ(tools.ToolIds, (std::vector<std::string>{"2.2.1.3.1", "2.2.1.3.2", "2.2.1.3.3"}));
    EXPECT_EQ(tools.ToolClasses, (std::vector<std::string>{"Read", "Quiz", "Speak"}));
}

} // namespace
} // namespace components::test
