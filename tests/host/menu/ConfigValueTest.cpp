/*
 * Pins down how text from a configuration file is turned into colours, 16-bit integers, booleans
 * and unquoted strings. The colour rules are one table of texts, with either the expected number
 * or the mark that the conversion must throw core::Error, run through a single parameterised test.
 * The other three converters are checked directly, in a test of their own. The tests share no
 * state.
 */
#include "host/menu/ConfigValue.h"

#include "core/Error.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace host {
namespace {

struct ColourCase {
    std::string text;
    std::optional<platform::Colour> colour; // none: the text must fail
};

// GoogleTest calls this to describe a failing case; the quotes keep an empty text visible in the
// report.
void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ParseRGBTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ParseRGBTest, GivesTheColourOrFails) {
    const ColourCase& c = GetParam();
    if (c.colour)
        EXPECT_EQ(ParseRGB(c.text), *c.colour);
    else
        EXPECT_THROW(ParseRGB(c.text), core::Error);
}

// A colour is red + 256 * green + 65536 * blue, so 255,128,0 gives 255 + 32768 = 33023. A
// component above 255 counts as 255 and an empty one in the middle as 0, while an empty last one
// fails.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseRGBTest,
    ::testing::Values(ColourCase{"RGB(255,128,0)", 33023}, ColourCase{"rgb( 1 , 2 , 3 )", 197121},
                      ColourCase{"RGB(300,0,0)", 255}, ColourCase{"RGB(1,,3)", 196609},
                      // The last character is dropped whatever it is.
                      ColourCase{"RGB(1,2,34", 197121}, ColourCase{"RGB(1,2,3", std::nullopt},
                      ColourCase{"RGB()", std::nullopt}, ColourCase{"RGB(1,2,)", std::nullopt},
                      ColourCase{"RGB(1,2,3,4)", std::nullopt}, ColourCase{"RGB", std::nullopt},
                      ColourCase{"", std::nullopt}, ColourCase{"RGB(200)", 200},
                      ColourCase{"RGB(0,0,128)", 8388608},
                      // The prefix is not examined.
                      ColourCase{"xyz[1,2,3]", 197121},
                      // A negative component counts as 0.
                      ColourCase{"RGB(-5,1,0)", 256},
                      // Leading numbers: reading stops at the first character that cannot
                      // continue a number, spaces are ignored, halves go to even.
                      ColourCase{"RGB(12abc,0,0)", 12}, ColourCase{"RGB(x,7,0)", 1792},
                      ColourCase{"RGB(1 2,0,0)", 12}, ColourCase{"RGB(2.5,3.5,0)", 1026},
                      ColourCase{"RGB(32767,0,0)", 255}, ColourCase{"RGB(32768,0,0)", std::nullopt},
                      ColourCase{"RGB(-32769,0,0)", std::nullopt},
                      // UTF-8 characters count as one each.
                      ColourCase{"RGB(1,2,3\xC3\xA9", 197121}));

TEST(ConfigIntegerTest, ReadsSixteenBitNumbersAndRejectsTheRest) {
    EXPECT_EQ(ConfigInteger("45"), 45);
    EXPECT_EQ(ConfigInteger(" -7 "), -7);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(ConfigInteger("2.5"), 2);
    EXPECT_EQ(ConfigInteger("3.5"), 4);
    EXPECT_EQ(ConfigInteger("32767"), 32767);
    EXPECT_THROW(ConfigInteger("32768"), core::Error);
    EXPECT_THROW(ConfigInteger("-32769"), core::Error);
    // Trailing text fails here, although a colour component such as 12abc is read as 12.
    EXPECT_THROW(ConfigInteger("12px"), core::Error);
    EXPECT_THROW(ConfigInteger(""), core::Error);
}

TEST(ConfigBooleanTest, ReadsWordsInAnyCaseAndNumbers) {
    EXPECT_TRUE(ConfigBoolean("True"));
    EXPECT_TRUE(ConfigBoolean("TRUE"));
    EXPECT_FALSE(ConfigBoolean("false"));
    EXPECT_FALSE(ConfigBoolean("0"));
    EXPECT_TRUE(ConfigBoolean("-1"));
    EXPECT_THROW(ConfigBoolean("yes"), core::Error);
    EXPECT_THROW(ConfigBoolean(""), core::Error);
}

TEST(UnquotedConfigTextTest, DropsTheFirstAndLastCharacter) {
    EXPECT_EQ(UnquotedConfigText("\"Next page\""), "Next page");
    EXPECT_EQ(UnquotedConfigText("\"\""), "");
    // A lone quote is both the first and the last character; the result is empty, not an error.
    EXPECT_EQ(UnquotedConfigText("\""), "");
    EXPECT_EQ(UnquotedConfigText(""), "");
    EXPECT_EQ(UnquotedConfigText("\"Caf\xC3\xA9\""), "Caf\xC3\xA9");
}

} // namespace
} // namespace host
