/*
 * Checks how a paged list of names keeps one name marked. The tests give LearnerList a page size
 * and names, move the mark or search, then read back the marked name and its page. Marks and pages
 * count from 0. The mark belongs to the found names, so a search that finds nothing leaves nothing
 * marked.
 */
#include "components/studentrec/LearnerList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace components::test {
namespace {

std::vector<std::string> Pupils(int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number)
        names.push_back("Pupil" + std::to_string(number));
    return names;
}

TEST(LearnerListTest, TheMarkMovesByOneByAPageAndToEitherEnd) {
    LearnerList list(14);
    list.SetNames(Pupils(30));
    struct Move {
        void (LearnerList::*Step)();
        size_t Marked;
        size_t Page;
    };
    // Each row starts from the mark the row before it left, so their order matters. Single steps
    // wrap round the ends, while pages stop there: from 28, PageDown would reach 42 and is held at
    // 29.
    const Move moves[] = {
        {&LearnerList::MarkPrevious, 29, 2}, {&LearnerList::MarkNext, 0, 0},  {&LearnerList::PageDown, 14, 1},
        {&LearnerList::PageDown, 28, 2},     {&LearnerList::PageDown, 29, 2}, {&LearnerList::PageUp, 15, 1},
        {&LearnerList::PageUp, 1, 0},        {&LearnerList::PageUp, 0, 0},    {&LearnerList::MarkLast, 29, 2},
        {&LearnerList::MarkNext, 0, 0},      {&LearnerList::MarkFirst, 0, 0},
    };
    for (const Move& move : moves) {
        (list.*move.Step)();
        EXPECT_EQ(list.MarkedIndex(), move.Marked);
        EXPECT_EQ(list.Page(), move.Page);
    }
    EXPECT_EQ(list.PageCount(), 3u);
}

TEST(LearnerListTest, APageHoldsItsNamesAndAPlaceOnItMarksItsName) {
    LearnerList list(14);
    list.SetNames(Pupils(30));
    list.MarkLast();

    EXPECT_EQ(list.PageNames(), (std::vector<std::string>{"Pupil29", "Pupil30"}));
    EXPECT_TRUE(list.MarkOnPage(0));
    EXPECT_EQ(list.Marked(), "Pupil29");
    EXPECT_FALSE(list.MarkOnPage(2)) << "an empty place";
    EXPECT_EQ(list.Marked(), "Pupil29");
}

TEST(LearnerListTest, ASearchFindsTheNamesThatHoldItLetterCaseAside) {
    LearnerList list(14);
    list.SetNames({"Anna", "Hannah", "Ben", "Joanna"});
    list.MarkLast();

    list.Search("ANN");

    EXPECT_EQ(list.Found(), (std::vector<std::string>{"Anna", "Hannah", "Joanna"}));
    EXPECT_EQ(list.Marked(), "Anna") << "the first found";
    list.Search("zz");
    EXPECT_TRUE(list.Found().empty());
    EXPECT_EQ(list.Marked(), std::nullopt);
    // Even an empty result counts as one page, and moving about on it must not mark anything.
    EXPECT_EQ(list.PageCount(), 1u);
    list.MarkNext();
    list.PageDown();
    EXPECT_EQ(list.Marked(), std::nullopt);
    list.Search("");
    EXPECT_EQ(list.Found().size(), 4u);
}

TEST(LearnerListTest, ReadAnewTheMarkedNameStaysMarkedWhereverItMoved) {
    LearnerList list(2);
    list.SetNames({"Ben", "Cleo", "Dan"});
    list.MarkLast();

    list.SetNames({"Anna", "Ben", "Cleo", "Dan"});
    EXPECT_EQ(list.Marked(), "Dan");
    EXPECT_EQ(list.Page(), 1u);

    // Dan was marked and is no longer in the list, so the mark falls back to index 0.
    list.SetNames({"Anna", "Ben"});
    EXPECT_EQ(list.Marked(), "Anna") << "gone: the first is marked";
}

} // namespace
} // namespace components::test
