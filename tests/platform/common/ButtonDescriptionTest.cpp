/*
 * Checks how button descriptions turn into ButtonSpec values, in two forms: a single
 * comma-separated definition and a text with one button per line. Good definitions run through a
 * parameterised suite that compares whole specs. Bad input runs in loops that expect core::Error
 * number 5, and ADD_FAILURE after the parse call catches input that was accepted without a throw.
 */
#include "platform/common/ButtonDescription.h"

#include "core/Error.h"

#include <gtest/gtest.h>

using platform::common::ButtonDescription;
using platform::common::ButtonSpec;

namespace {

struct DefinitionCase {
    const char* definition;
    ButtonSpec expected;
};

class ButtonDefinitionTest : public testing::TestWithParam<DefinitionCase> {};

TEST_P(ButtonDefinitionTest, ReadsKindPictureAndPlace) {
    EXPECT_EQ(ButtonDescription::ParseDefinition("Tutorial", GetParam().definition), GetParam().expected);
}

// Kind 109 leaves the last field false and 110 sets it. The place is the last two fields, so
// "109,a,b.bmp,0,300" keeps the comma in its picture name. Blanks around a field are dropped, and
// a coordinate may be negative.
INSTANTIATE_TEST_SUITE_P(
    Valid, ButtonDefinitionTest,
    testing::Values(DefinitionCase{"109,tab_tut.bmp,0,45", {"Tutorial", "tab_tut.bmp", 0, 45, "", false}},
                    DefinitionCase{"110,exit.bmp,3,4", {"Tutorial", "exit.bmp", 3, 4, "", true}},
                    DefinitionCase{"109,a,b.bmp,0,300", {"Tutorial", "a,b.bmp", 0, 300, "", false}},
                    DefinitionCase{" 109 , prev.bmp , -2 , 7 ", {"Tutorial", "prev.bmp", -2, 7, "", false}}));

TEST(ButtonDefinitionErrorTest, MalformedDefinitionsAreInvalidCalls) {
    for (const char* definition : {"", "109", "109,tab.bmp,0", "108,tab.bmp,0,0", "109,,0,0",
                                   "109,tab.bmp,x,0", "109,tab.bmp,0,1.5", ",tab.bmp,0,0"}) {
        try {
            ButtonDescription::ParseDefinition("Tutorial", definition);
            ADD_FAILURE() << definition;
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), 5) << definition;
        }
    }
}

// The comment line and the blank line give no button, and both line endings are accepted. Tip and
// kind are optional: Dictionary leaves its tip empty to reach the 110 behind it, Notes stops after
// the place.
TEST(ButtonDescriptionTest, OneButtonPerLine) {
    const std::string text = "; resource toolbar\r\n"
                             "Help|tb_help.bmp|0|0|Open the help\r\n"
                             "\r\n"
                             "  Culture Tips | tb_culture.bmp | 0 | 38 | Culture tips \r\n"
                             "Dictionary|tb_dict.bmp|0|76||110\n"
                             "Notes|tb_notes.bmp|40|0";

    const std::vector<ButtonSpec> buttons = ButtonDescription::ParseText(text);

    EXPECT_EQ(buttons,
              (std::vector<ButtonSpec>{{"Help", "tb_help.bmp", 0, 0, "Open the help", false},
                                       {"Culture Tips", "tb_culture.bmp", 0, 38, "Culture tips", false},
                                       {"Dictionary", "tb_dict.bmp", 0, 76, "", true},
                                       {"Notes", "tb_notes.bmp", 40, 0, "", false}}));
}

TEST(ButtonDescriptionTest, EmptyTextHasNoButtons) {
    EXPECT_TRUE(ButtonDescription::ParseText("").empty());
}

TEST(ButtonDescriptionTest, MalformedLineNamesItsNumber) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {{"Help|h.bmp|0", "line 1"},
                 {"Help|h.bmp|0|0\n|n.bmp|0|0", "line 2"},
                 {"Help|h.bmp|0|0\nNotes||0|0", "line 2"},
                 {"\n\nHelp|h.bmp|zero|0", "line 3"},
                 {"Help|h.bmp|0|0|tip|111", "line 1"},
                 {"Help|h.bmp|0|0|tip|109|more", "line 1"}};
    for (const auto& test : cases) {
        try {
            ButtonDescription::ParseText(test.text);
            ADD_FAILURE() << test.text;
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), 5);
            EXPECT_NE(error.Description().find(test.line), std::string::npos) << error.Description();
        }
    }
}

} // namespace
