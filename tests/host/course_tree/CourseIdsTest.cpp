/*
 * Checks the functions that cut dotted course ids into shorter ids and read unit and lesson
 * numbers out of an index key. One parameterised test runs a table whose rows carry the function
 * to call, the id and the expected text. Calls that must throw, and the numbers taken from an
 * integer key instead of an id, have tests of their own.
 */
#include "host/course_tree/CourseIds.h"

#include "core/Error.h"

#include <functional>
#include <gtest/gtest.h>

namespace host {
namespace {

struct IdCase {
    const char* function;
    std::function<std::string(std::string_view)> call;
    std::string id;
    std::string expected;
};

class CourseIdsTest : public testing::TestWithParam<IdCase> {};

TEST_P(CourseIdsTest, TakesIdsApart) {
    EXPECT_EQ(GetParam().call(GetParam().id), GetParam().expected);
}

// Gives the number as text so that UnitNumberFromId fits the signature the table calls through.
std::string UnitNumberText(std::string_view id) {
    return std::to_string(UnitNumberFromId(id));
}

// Nine characters of id and 29 spaces, 38 in all; the cuts must come out as they do for the bare
// id.
const std::string kStoredToolKey = "1.2.3.4.5" + std::string(29, ' ');

// UnitIdOf cuts at the second dot, or at the first if there is no second, so 1.2 gives 1.
// LessonIdOf does the same with the fourth and third dots, so 1.2.3 gives an empty text. A unit
// part that is no number counts as 0, and an id without a dot gives -1.
INSTANTIATE_TEST_SUITE_P(Table, CourseIdsTest,
                         testing::Values(IdCase{"UnitIdOf", UnitIdOf, "1.2.3.4.5", "1.2"},
                                         IdCase{"UnitIdOf", UnitIdOf, kStoredToolKey, "1.2"},
                                         IdCase{"UnitIdOf", UnitIdOf, "1.2", "1"},
                                         IdCase{"UnitIdOf", UnitIdOf, "12", ""},
                                         IdCase{"UnitIdOf", UnitIdOf, " 1 . 2 .3", "1 . 2"},
                                         IdCase{"LessonIdOf", LessonIdOf, "1.2.3.4.5", "1.2.3.4"},
                                         IdCase{"LessonIdOf", LessonIdOf, kStoredToolKey, "1.2.3.4"},
                                         IdCase{"LessonIdOf", LessonIdOf, "1.2.3.4.5.6", "1.2.3.4"},
                                         IdCase{"LessonIdOf", LessonIdOf, "1.2.3.4", "1.2.3"},
                                         IdCase{"LessonIdOf", LessonIdOf, "1.2.3", ""},
                                         IdCase{"ParentIdOf", ParentIdOf, "1.2.3.4.5.1", "1.2.3.4.5"},
                                         IdCase{"ParentIdOf", ParentIdOf, "1.2 ", "1"},
                                         IdCase{"ParentIdOf", ParentIdOf, " 1 .2", "1"},
                                         IdCase{"UnitNumberFromId", UnitNumberText, "1.2.3.4", "2"},
                                         IdCase{"UnitNumberFromId", UnitNumberText, "1.12", "12"},
                                         IdCase{"UnitNumberFromId", UnitNumberText, "1. 7.2", "7"},
                                         IdCase{"UnitNumberFromId", UnitNumberText, "1.2.7.1", "2"},
                                         IdCase{"UnitNumberFromId", UnitNumberText, "1.x", "0"},
                                         IdCase{"UnitNumberFromId", UnitNumberText, "12", "-1"}),
                         [](const testing::TestParamInfo<IdCase>& info) {
                             // The index keeps the names unique, since the same function fills
                             // several rows.
                             return std::string(info.param.function) + "_" + std::to_string(info.index);
                         });

// An id without a dot is an error for ParentIdOf, where UnitIdOf answers it with an empty text.
TEST(CourseIdsTest, FailuresOfTheIdFunctions) {
    EXPECT_THROW(ParentIdOf("abc"), core::Error);
    EXPECT_THROW(UnitNumberFromId("1.99999"), core::Error);
}

// The unit number is bits 16 to 23 and the lesson number bits 0 to 7: 131076 is 2 * 65536 + 4, and
// 0x7F02FF04 differs from it just in the other two bytes. With all bits set both numbers are 255,
// so the sign does not leak in.
TEST(CourseIdsTest, IndexKeyNumbersIgnoreTheOtherBits) {
    EXPECT_EQ(UnitNumberOf(131076), 2);
    EXPECT_EQ(LessonNumberOf(131076), 4);
    EXPECT_EQ(UnitNumberOf(0x7F02FF04), 2);
    EXPECT_EQ(LessonNumberOf(0x7F02FF04), 4);
    EXPECT_EQ(UnitNumberOf(-1), 255);
    EXPECT_EQ(LessonNumberOf(-1), 255);
}

} // namespace
} // namespace host
