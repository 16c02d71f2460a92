/*
 * Checks how a lesson ID is split at its dots. The part before the first dot is dropped, the next
 * two parts become the first two numbers, and all that follows the third dot stays together as the
 * last. An ID with fewer than three dots gives no result.
 */
#include "host/course/LessonNumbers.h"

#include <gtest/gtest.h>

namespace host {
namespace {

struct LessonIdCase {
    const char* id;
    std::optional<LessonNumbers> numbers;
};

class ParseLessonIDTest : public ::testing::TestWithParam<LessonIdCase> {};

TEST_P(ParseLessonIDTest, SplitsAtTheFirstThreeDots) {
    EXPECT_EQ(ParseLessonID(GetParam().id), GetParam().numbers);
}

// Empty parts are kept, not refused: "2.5.1." has its third dot and gives an empty last number,
// while "2.5.1" lacks it and gives nullopt.
INSTANTIATE_TEST_SUITE_P(Ids, ParseLessonIDTest,
                         ::testing::Values(LessonIdCase{"2.5.1.3", LessonNumbers{"5", "1", "3"}},
                                           LessonIdCase{"2.5.1.3.7", LessonNumbers{"5", "1", "3.7"}},
                                           LessonIdCase{"2.12.10.11", LessonNumbers{"12", "10", "11"}},
                                           LessonIdCase{"2..1.3", LessonNumbers{"", "1", "3"}},
                                           LessonIdCase{"2.5.1.", LessonNumbers{"5", "1", ""}},
                                           LessonIdCase{".5.1.3", LessonNumbers{"5", "1", "3"}},
                                           LessonIdCase{"2.5.1", std::nullopt},
                                           LessonIdCase{"2.5", std::nullopt},
                                           LessonIdCase{"25", std::nullopt}, LessonIdCase{"", std::nullopt}));

} // namespace
} // namespace host
