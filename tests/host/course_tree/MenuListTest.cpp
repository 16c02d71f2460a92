/*
 * Checks a course list that keeps its items ordered by unit, lesson and rounded tool number and
 * finds them by key, position or unit. Short hand-written lists pin the order, the refused keys
 * and the rules for an entered unit. Random runs compare the list with plain walks over the same
 * items, both while the order holds and after it was broken. Items are shared with the list, so a
 * test that changes a sort key does so on the item and then calls Reordered.
 */
#include "host/course_tree/MenuList.h"

#include "core/Error.h"
#include "host/course_tree/CLessonItem.h"
#include "host/course_tree/CUnitItem.h"
#include "host/course_tree/CourseIds.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>

namespace host {
namespace {

// An index key holds the unit in its upper 16 bits and the lesson in the lower ones: 65537 is 1 <<
// 16 | 1, unit 1 and lesson 1.
std::shared_ptr<CToolItem> Tool(const std::string& id, int32_t indexKey, float toolNumber) {
    auto tool = std::make_shared<CToolItem>();
    tool->SetToolId(id);
    tool->SetIndexKey(indexKey);
    tool->SetToolNumber(toolNumber);
    return tool;
}

// The lookup uses the number passed here, not the one in the item, so a caller must pass the
// tool's own number or the item lands out of order. Units and lessons keep the default 0.
void Add(MenuList& list, const std::shared_ptr<CourseItem>& item, float toolNumber = 0.0f) {
    list.InsertAfter(list.FindInsertPosition(item->IndexKey(), toolNumber), item->ToolId(), item);
}

std::vector<std::string> Keys(const MenuList& list) {
    std::vector<std::string> keys;
    list.ForEach([&](const CourseItem& item) {
        keys.push_back(item.ToolId());
        return true;
    });
    return keys;
}

// The insert rule itself: walk from the last position down to the first item with a smaller triple.
class ReferenceList {
public:
    // The walk stops only at a strictly smaller key, so an item goes in front of its equals: with
    // keys 1, 2, 2 in the list, a new 2 passes both and lands at index 1.
    void Insert(const std::string& key, SortKey sortKey) {
        size_t position = m_entries.size();
        while (position > 0 && !(m_entries[position - 1].second < sortKey)) {
            --position;
        }
        m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(position), {key, sortKey});
    }
    // The entry gets its new key but keeps its place, as an item does in MenuList. Later inserts
    // then walk over unsorted entries, a case that a binary search cannot answer.
    void Rekey(const std::string& key, SortKey sortKey) {
        for (auto& entry : m_entries) {
            if (entry.first == key) {
                entry.second = sortKey;
            }
        }
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& entry : m_entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

private:
    std::vector<std::pair<std::string, SortKey>> m_entries;
};

// Halves round to the even number, so 1.5 and 2.5 both become 2 and tie with tool 2. Of these
// three the one added last stands first.
TEST(MenuListTest, OrdersByUnitLessonAndRoundedToolNumberWithLaterItemsFirstAmongEquals) {
    MenuList list;
    Add(list, Tool("tool 2.5", 65537, 2.5f), 2.5f); // rounds to 2
    Add(list, Tool("lesson", 65537, 0.0f));
    Add(list, Tool("tool 1", 65537, 1.0f), 1.0f);
    Add(list, Tool("tool 2", 65537, 2.0f), 2.0f);
    Add(list, Tool("unit", 65536, 0.0f));
    Add(list, Tool("unit 2", 131072, 0.0f));
    Add(list, Tool("tool 1.5", 65537, 1.5f), 1.5f); // rounds to 2 as well, added last
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"unit", "lesson", "tool 1", "tool 1.5", "tool 2",
                                                    "tool 2.5", "unit 2"}));
    EXPECT_TRUE(list.IsSorted());
    // The result counts the items that stay in front. Unit 1 goes before its equal and gives 0,
    // tool 9 of lesson 1 goes behind the six items of unit 1, and unit 3 behind all seven.
    EXPECT_EQ(list.FindInsertPosition(65536, 0.0f), 0);
    EXPECT_EQ(list.FindInsertPosition(65537, 9.0f), 6);
    EXPECT_EQ(list.FindInsertPosition(196608, 0.0f), 7);
}

TEST(MenuListTest, KeysAreCaseBlindAndUnique) {
    MenuList list;
    Add(list, Tool("1.A.3", 65536, 0.0f));
    EXPECT_NE(list.Find("1.a.3"), nullptr);
    EXPECT_EQ(list.Find("1.a.4"), nullptr);
    try {
        list.InsertAfter(0, "1.a.3", Tool("1.a.3", 65536, 0.0f));
        FAIL() << "a second item under the key was inserted";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 457);
    }
    // Position 0 is valid, so the empty key is what gets refused here; in the next call the key is
    // new, but position 5 lies past the single item.
    EXPECT_THROW(list.InsertAfter(0, "", Tool("", 65536, 0.0f)), core::Error);
    EXPECT_THROW(list.InsertAfter(5, "x", Tool("x", 65536, 0.0f)), core::Error);
    EXPECT_EQ(list.Count(), 1u);
}

// How the random test puts items in: at the position FindInsertPosition gives, or by Add, which lets them
// wait while the list is sorted; and how often it moves an item in place (which mostly breaks the order).
enum class Route { AtFoundPosition, ByAdd };
struct RouteCase {
    Route route;
    int updatePercent;
};

class MenuListRouteTest : public testing::TestWithParam<RouteCase> {};

// Random inserts, in-place updates and reads of single positions against the plain walk, across many
// blocks: the positions found by binary search while sorted and by the walk after an update broke the
// order must be the walk's, and so must those of items that waited for a read or an update.
TEST_P(MenuListRouteTest, MatchesThePlainWalkThroughInsertsAndOrderBreakingUpdates) {
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int32_t> unit(1, 6);
    std::uniform_int_distribution<int32_t> lesson(0, 6);
    std::uniform_int_distribution<int> toolTenths(0, 40);
    std::uniform_int_distribution<int> choice(0, 99);

    MenuList list;
    ReferenceList reference;
    std::vector<std::shared_ptr<CToolItem>> tools;
    bool orderWasBroken = false;
    for (int step = 0; step < 4000; ++step) {
        const int32_t indexKey = unit(random) << 16 | lesson(random);
        // Dividing by 4 gives 0 to 10 in quarters, so a draw of 10 becomes 2.5 and rounds to 2.
        // Neighbouring draws share a rounded number, which makes ties frequent.
        const float toolNumber = static_cast<float>(toolTenths(random)) / 4.0f;
        if (!tools.empty() && choice(random) < GetParam().updatePercent) {
            const auto& tool = tools[static_cast<size_t>(choice(random)) % tools.size()];
            tool->SetIndexKey(indexKey);
            tool->SetToolNumber(toolNumber);
            list.Reordered(*tool);
            reference.Rekey(tool->ToolId(), SortKey::Of(*tool));
            orderWasBroken = orderWasBroken || !list.IsSorted();
            continue;
        }
        if (!tools.empty() && choice(random) < 2) {
            // The position stays between 1 and Count: with 200 items, a draw of 99 gives 1 + 99 *
            // 200 / 100 = 199. On the ByAdd route the read also forces waiting items into their
            // places.
            const size_t position = 1 + static_cast<size_t>(choice(random)) * list.Count() / 100;
            ASSERT_EQ(list.At(position)->ToolId(), reference.Keys()[position - 1]) << "step " << step;
        }
        auto tool = Tool("k" + std::to_string(step), indexKey, toolNumber);
        if (GetParam().route == Route::ByAdd) {
            EXPECT_EQ(list.Add(tool->ToolId(), tool), nullptr);
        } else {
            Add(list, tool, toolNumber);
        }
        reference.Insert(tool->ToolId(), SortKey::Of(*tool));
        tools.push_back(tool);
    }
    // A run with updates that never broke the order would leave the walk untested, so it fails
    // here. Without updates the flag stays false, as only the update branch sets it.
    EXPECT_EQ(orderWasBroken, GetParam().updatePercent > 0);
    EXPECT_EQ(Keys(list), reference.Keys());
    EXPECT_EQ(list.Count(), tools.size());
    for (size_t position = 1; position <= list.Count(); position += 97) {
        EXPECT_EQ(list.At(position)->ToolId(), reference.Keys()[position - 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MenuListRouteTest,
                         testing::Values(RouteCase{Route::AtFoundPosition, 3}, RouteCase{Route::ByAdd, 3},
                                         RouteCase{Route::ByAdd, 0}));

// IsUnitEntered as a plain walk over the whole list.
bool WalkIsUnitEntered(const MenuList& list, int32_t unitNumber) {
    bool unitSeen = false;
    bool lessonSeen = false;
    for (size_t position = 1; position <= list.Count(); ++position) {
        const CourseItem& item = *list.At(position);
        if (UnitNumberOf(item.IndexKey()) != unitNumber) {
            // The first item of another unit after a lesson of this one settles the answer as
            // true. In a list out of order, lessons of the unit that come later are then not
            // looked at.
            if (unitSeen && lessonSeen) {
                return true;
            }
            continue;
        }
        unitSeen = true;
        if (item.ItemType() == kLessonItem) {
            if (!item.Entered()) {
                return false;
            }
            lessonSeen = true;
        }
    }
    return unitSeen && lessonSeen;
}

// The unit's block and IsUnitEntered, sorted and out of order, against a filter of the whole list and the
// plain walk.
TEST(MenuListTest, UnitBlocksAndEnteredUnitsMatchTheWalkSortedOrNot) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> unit(1, 8);
    std::uniform_int_distribution<int32_t> lesson(0, 3);
    std::uniform_int_distribution<int> choice(0, 9);
    MenuList list;
    std::vector<std::shared_ptr<CourseItem>> items;
    for (int step = 0; step < 600; ++step) {
        const int32_t indexKey = unit(random) << 16 | lesson(random);
        std::shared_ptr<CourseItem> item;
        // Only keys with a lesson part may become lessons. A lesson without tools counts as
        // entered and one with an untimed tool does not, so the list gets both kinds.
        if (LessonNumberOf(indexKey) > 0 && choice(random) < 5) {
            auto lesson = std::make_shared<CLessonItem>();
            if (choice(random) < 2) {
                lesson->AddTool(Tool("", indexKey, 1.0f)); // no time spent: not entered
            }
            item = lesson;
        } else {
            item = Tool("", indexKey, static_cast<float>(choice(random)));
        }
        item->SetToolId("k" + std::to_string(step));
        item->SetIndexKey(indexKey);
        Add(list, item, item->ItemType() == kToolItem ? static_cast<CToolItem&>(*item).ToolNumber() : 0.0f);
        items.push_back(item);
    }
    // The sorted pass must come first, since the other one leaves the list out of order.
    for (const bool broken : {false, true}) {
        if (broken) {
            // An entered lesson of unit 1 now names a unit that is not entered: the walk meets it inside unit
            // 1's block and answers there, before it reaches that unit's lesson that is not entered.
            int32_t target = 2;
            while (target <= 8 && list.IsUnitEntered(static_cast<int16_t>(target))) {
                ++target;
            }
            ASSERT_LE(target, 8);
            const auto moved = std::ranges::find_if(items, [](const std::shared_ptr<CourseItem>& item) {
                return item->ItemType() == kLessonItem && UnitNumberOf(item->IndexKey()) == 1 &&
                       item->Entered();
            });
            ASSERT_NE(moved, items.end());
            (*moved)->SetIndexKey(target << 16 | 1);
            list.Reordered(**moved);
            EXPECT_TRUE(WalkIsUnitEntered(list, target));
        }
        ASSERT_EQ(list.IsSorted(), !broken);
        for (int32_t u = 0; u <= 9; ++u) {
            std::vector<std::string> block;
            list.ForEachOfUnit(u, [&](const CourseItem& item) {
                block.push_back(item.ToolId());
                return true;
            });
            std::vector<std::string> filtered;
            list.ForEach([&](const CourseItem& item) {
                if (UnitNumberOf(item.IndexKey()) == u) {
                    filtered.push_back(item.ToolId());
                }
                return true;
            });
            EXPECT_EQ(block, filtered) << "unit " << u << (broken ? " out of order" : "");
            EXPECT_EQ(list.IsUnitEntered(static_cast<int16_t>(u)), WalkIsUnitEntered(list, u))
                << "unit " << u;
        }
    }
}

// With 196609 the tool names unit 3 but still stands between units 1 and 2. Giving it back 65537
// sorts the list again without moving an item, so one broken update must not mark the list for
// good.
TEST(MenuListTest, AnUpdateThatRestoresTheOrderBringsBackTheSortedList) {
    MenuList list;
    auto tool = Tool("tool", 65537, 1.0f);
    Add(list, Tool("unit", 65536, 0.0f));
    Add(list, tool, 1.0f);
    Add(list, Tool("unit 2", 131072, 0.0f));
    tool->SetIndexKey(196609);
    list.Reordered(*tool);
    EXPECT_FALSE(list.IsSorted());
    tool->SetIndexKey(65537);
    list.Reordered(*tool);
    EXPECT_TRUE(list.IsSorted());
}

// Unit 1 has two lessons, unit 2 none and unit 3 one, and all lessons start as not entered. The
// list shares the lesson objects, so it sees a change made through first, second or third.
class IsUnitEnteredTest : public testing::Test {
protected:
    void SetUp() override {
        Add(list, Unit("1.1", 65536));
        Add(list, first);
        Add(list, second);
        Add(list, Unit("1.2", 131072));
        Add(list, Unit("1.3", 196608));
        Add(list, third);
    }
    static std::shared_ptr<CUnitItem> Unit(const std::string& id, int32_t indexKey) {
        auto unit = std::make_shared<CUnitItem>();
        unit->SetToolId(id);
        unit->SetIndexKey(indexKey);
        return unit;
    }
    static std::shared_ptr<CLessonItem> Lesson(const std::string& id, int32_t indexKey) {
        auto lesson = std::make_shared<CLessonItem>();
        lesson->SetToolId(id);
        lesson->SetIndexKey(indexKey);
        lesson->AddTool(Tool(id + ".1", indexKey, 1.0f));
        return lesson;
    }
    MenuList list;
    std::shared_ptr<CLessonItem> first = Lesson("1.1.1.1", 65537);
    std::shared_ptr<CLessonItem> second = Lesson("1.1.1.2", 65538);
    std::shared_ptr<CLessonItem> third = Lesson("1.3.1.1", 196609);
};

// One lesson is entered by its flag, the other by time spent on its tool. Nothing tells the list
// of either, so IsUnitEntered has to read the lessons' state when it is asked.
TEST_F(IsUnitEnteredTest, NeedsEveryLessonOfTheUnitEntered) {
    EXPECT_FALSE(list.IsUnitEntered(1));
    first->SetEntered(true);
    EXPECT_FALSE(list.IsUnitEntered(1));
    second->GetTool(1)->SetTotalSeconds(3);
    EXPECT_TRUE(list.IsUnitEntered(1));
}

TEST_F(IsUnitEnteredTest, AUnitWithoutLessonsIsNeverEntered) {
    EXPECT_FALSE(list.IsUnitEntered(2));
    EXPECT_FALSE(list.IsUnitEntered(9));
    third->SetEntered(true);
    EXPECT_TRUE(list.IsUnitEntered(3)); // last block of the list
}

// Tool 2 joins the lesson before tool 1, while the list sorts tool 1 first, so the expected order
// can only come from the lesson. An unknown key and the key of a tool both throw.
TEST(MenuListTest, LessonToolsComeInTheLessonsOwnOrder) {
    MenuList list;
    auto lesson = std::make_shared<CLessonItem>();
    lesson->SetToolId("1.1.1.1");
    lesson->SetIndexKey(65537);
    auto second = Tool("1.1.1.1.2", 65537, 2.0f);
    second->SetClassName("Speaking");
    auto first = Tool("1.1.1.1.1", 65537, 1.0f);
    first->SetClassName("Listening");
    lesson->AddTool(second);
    lesson->AddTool(first);
    Add(list, lesson);
    Add(list, second, 2.0f);
    Add(list, first, 1.0f);

    const LessonTools tools = list.GetLessonTools("1.1.1.1");
    EXPECT_EQ(tools.ToolIds, (std::vector<std::string>{"1.1.1.1.2", "1.1.1.1.1"}));
    EXPECT_EQ(tools.ToolClasses, (std::vector<std::string>{"Speaking", "Listening"}));
    EXPECT_THROW(list.GetLessonTools("1.1.1.9"), core::Error);
    EXPECT_THROW(list.GetLessonTools("1.1.1.1.1"), core::Error);
}

// Members are reached by name, and Item and item are the same one. A number picks an item by its
// position, counted from 1, and a text picks it by key; position 3 of two throws.
TEST(MenuListTest, OutsideReadersReachItemsByPositionAndKey) {
    MenuList list;
    Add(list, Tool("1.1", 65536, 0.0f));
    Add(list, Tool("1.2", 131072, 0.0f));
    EXPECT_EQ(list.GetMember("Count"), core::Variant::Integer32(2));
    const std::array<core::Variant, 1> second{core::Variant::Integer16(2)};
    const std::array<core::Variant, 1> byKey{core::Variant::Text("1.1")};
    const std::array<core::Variant, 1> none{core::Variant::Integer32(3)};
    EXPECT_EQ(list.CallMember("Item", second).AsObject()->GetMember("ToolId"), core::Variant::Text("1.2"));
    EXPECT_EQ(list.CallMember("item", byKey).AsObject()->GetMember("ToolId"), core::Variant::Text("1.1"));
    EXPECT_THROW(list.CallMember("Item", none), core::Error);
}

} // namespace
} // namespace host
