/*
 * Checks the change of line ends to CR LF, first on strings and then on a whole course folder. The
 * folder test writes files of several kinds, converts the folder once and compares every file byte
 * for byte.
 */
#include "demo/generator/LineEnds.h"

#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace demo::test {
namespace {

// Opens in binary mode, since text mode on Windows would turn CR LF into LF and hide the
// difference under test.
std::string BytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LineEndsTest, EveryLineFeedEndsAsCrLfOnce) {
    struct Case {
        std::string text;
        std::string ended;
    };
    // A line feed that already has its carriage return gains no second one, and a carriage return
    // alone stays as it is.
    const Case cases[] = {
        {"", ""},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\r\nb", "a\r\nb"},
        {"\n\na\r\n\n", "\r\n\r\na\r\n\r\n"},
        {"no end", "no end"},
        {"a\rb", "a\rb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineEnds::WithCrLf(c.text), c.ended) << "text \"" << c.text << "\"";
}

TEST(LineEndsTest, TheCourseFolderTextsAreRewrittenAndNothingElse) {
    TemporaryFolder course;
    // The length is given because the bytes hold a zero, which would otherwise end the string
    // after three. The bare line feeds would change if the picture were treated as text.
    const std::string picture("BM\n\x00\x0A\r\n", 7);
    course.Write("courselist.txt", "2.1 = Greetings | 65536\n");
    course.Write("lessons/2.1.1.1.txt", "[2.1.1.1.1]\nphrase = Hola\n");
    course.Write("menu/res/toolbar.def", "Help|tb_help.bmp|0|0|Help\n");
    // Already ends its lines with CR LF, so it must come through unchanged.
    course.Write("menu/res/menu.cfg", "[CONFIG]\r\nA = 1\r\n");
    course.Write("pictures/sun.bmp", picture);
    course.Write("menu/pcx/manual.html", "<p>\n");

    LineEnds::WriteCrLf(course.Path());

    EXPECT_EQ(BytesOf(course / "courselist.txt"), "2.1 = Greetings | 65536\r\n");
    EXPECT_EQ(BytesOf(course / "lessons/2.1.1.1.txt"), "[2.1.1.1.1]\r\nphrase = Hola\r\n");
    EXPECT_EQ(BytesOf(course / "menu/res/toolbar.def"), "Help|tb_help.bmp|0|0|Help\r\n");
    EXPECT_EQ(BytesOf(course / "menu/res/menu.cfg"), "[CONFIG]\r\nA = 1\r\n");
    EXPECT_EQ(BytesOf(course / "pictures/sun.bmp"), picture);
    EXPECT_EQ(BytesOf(course / "menu/pcx/manual.html"), "<p>\n");
}

} // namespace
} // namespace demo::test
