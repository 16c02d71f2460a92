/*
 * Builds menu lists from course list entries and checks the order, the links between lessons and
 * tools, and the reported errors. An entry is split into key, title, index key, tool number and
 * class name, which decide whether it becomes a unit, a lesson or a tool; the builder then inserts
 * a new item or updates the one already there. A tool is held both by the list and by its lesson,
 * and the two may order it differently. Most tests use a helper that runs the whole build in its
 * constructor and keeps the list, messages and result for inspection.
 */
#include "host/course_tree/CourseListBuilder.h"

#include "core/Error.h"
#include "host/course_tree/CLessonItem.h"
#include "host/course_tree/CourseListEntry.h"

#include <array>
#include <gtest/gtest.h>

namespace host {
namespace {

core::Variant CourseList(const std::vector<std::string>& entries) {
    std::vector<core::Variant> texts;
    for (const std::string& entry : entries) {
        texts.push_back(core::Variant::Text(entry));
    }
    return core::Variant::Array(1, std::move(texts));
}

// Runs one build and keeps what came of it. The builder lives just as long as the constructor, so
// the callback that captures this cannot be called later; the list and the messages are already
// constructed when the body starts.
struct Built {
    MenuList list;
    std::vector<std::string> messages;
    bool result = false;

    explicit Built(const core::Variant& config) {
        CourseListBuilder builder(list, [this](std::string_view text) { messages.emplace_back(text); });
        result = builder.BuildMenuList(config);
    }
    explicit Built(const std::vector<std::string>& entries) : Built(CourseList(entries)) {}

    // Collects the ids in list order; returning true keeps the walk going to the end.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        list.ForEach([&](const CourseItem& item) {
            keys.push_back(item.ToolId());
            return true;
        });
        return keys;
    }
    // Finds a lesson by id and checks its kind before the cast. The reference points to the object
    // held by the list, so use it while this Built exists.
    const CLessonItem& Lesson(const std::string& key) const {
        const auto item = list.Find(key);
        EXPECT_NE(item, nullptr) << key;
        EXPECT_EQ(item->ItemType(), kLessonItem) << key;
        return static_cast<const CLessonItem&>(*item);
    }
};

struct EntryCase {
    std::string text;
    int32_t kind;
    std::string key;
    std::string title;
    int32_t indexKey;
    float toolNumber;
    std::string className;
};

class CourseListEntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(CourseListEntryTest, SplitsTheFieldsAndFindsTheKind) {
    CourseListEntry entry;
    entry.Split(GetParam().text);
    // IsTool is asked first and whatever is neither tool nor lesson counts as a unit.
    const int32_t kind = entry.IsTool() ? kToolItem : entry.IsLesson() ? kLessonItem : kUnitItem;
    EXPECT_EQ(kind, GetParam().kind);
    EXPECT_EQ(entry.Key(), GetParam().key);
    EXPECT_EQ(entry.Title(), GetParam().title);
    EXPECT_EQ(entry.IndexKey(), GetParam().indexKey);
    EXPECT_EQ(entry.ToolNumber(), GetParam().toolNumber);
    EXPECT_EQ(entry.ClassName(), GetParam().className);
}

// A tool number other than 0 makes a tool; with 0 the entry stays a lesson, even with a class
// name. The class name is all that follows the fourth field's bar, further bars included, as in
// "A|B | C". Fractional index keys round halves to the even number: 196610.5 becomes 196610 and
// 196611.5 becomes 196612.
INSTANTIATE_TEST_SUITE_P(
    Table, CourseListEntryTest,
    testing::Values(
        EntryCase{"1.3 = Unit three | 196608", kUnitItem, "1.3", "Unit three", 196608, 0.0f, ""},
        EntryCase{" 1.3.1.2 =Lesson two|196610 ", kLessonItem, "1.3.1.2", "Lesson two", 196610, 0.0f, ""},
        EntryCase{"1.2.3.4.5.1 = Listen | 131076 | 1 | Listening", kToolItem, "1.2.3.4.5.1", "Listen", 131076,
                  1.0f, "Listening"},
        EntryCase{"1.2.3.4.5.2 = Speak | 131076 | 2", kToolItem, "1.2.3.4.5.2", "Speak", 131076, 2.0f, ""},
        EntryCase{"1.2.3.4.5.3 = Mix | 131076 | 0.25 | A|B | C", kToolItem, "1.2.3.4.5.3", "Mix", 131076,
                  0.25f, "A|B | C"},
        EntryCase{"1.3.1.2 = Half | 196610.5", kLessonItem, "1.3.1.2", "Half", 196610, 0.0f, ""},
        EntryCase{"1.3.1.3 = Half | 196611.5", kLessonItem, "1.3.1.3", "Half", 196612, 0.0f, ""},
        EntryCase{"1.3.1.3 = Zero | 196611 | 0 | Class", kLessonItem, "1.3.1.3", "Zero", 196611, 0.0f,
                  "Class"}));

struct FailureCase {
    std::string entry;
    std::vector<std::string> messages;
};

class BuildFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(BuildFailureTest, StopsTheBuildAndKeepsWhatCameBefore) {
    // The bad entry stands between two good ones: the unit before it must stay in the list and the
    // one after it must not be reached.
    const Built built({"1.1 = Unit | 65536", GetParam().entry, "1.2 = Never taken | 131072"});
    EXPECT_FALSE(built.result);
    EXPECT_EQ(built.messages, GetParam().messages);
    EXPECT_EQ(built.Keys(), std::vector<std::string>{"1.1"});
}

// The first message is the key found so far and the text not yet split, the second the error.
// Without an equals sign there is no key yet, so the first is empty; "1.5 = Unit | five" has
// passed the title and gives "1.5 five". The key "toolkey" splits well but has no dot from which
// to take a parent id. An empty key ends the build with false and no message.
INSTANTIATE_TEST_SUITE_P(
    Table, BuildFailureTest,
    testing::Values(
        FailureCase{"1.5 Unit without equals | 327680", {"", "Invalid procedure call or argument"}},
        FailureCase{"1.5 = Unit without bar", {"1.5 Unit without bar", "Invalid procedure call or argument"}},
        FailureCase{"1.5 = Unit | five", {"1.5 five", "Type mismatch"}},
        FailureCase{"1.5 = Unit | 9999999999", {"1.5 9999999999", "Overflow"}},
        FailureCase{"1.5.1.1 = Tool | 327681 | one | Class", {"1.5.1.1 one | Class", "Type mismatch"}},
        FailureCase{"toolkey = Tool | 327681 | 1 | Class", {"toolkey", "Invalid procedure call or argument"}},
        FailureCase{" = No key | 327680", {}}));

// Tool and lesson come before their unit and still end up behind it. The tool's id is its key
// without the last part, so 1.2.3.4.5.1 is listed as 1.2.3.4.5.
TEST(CourseListBuilderTest, EntriesInAnyOrderEndUpAsUnitLessonTool) {
    const Built built({"1.2.3.4 = Lesson | 131076", "1.2.3.4.5.1 = Listen | 131076 | 1 | Listening",
                       "1.2 = Unit two | 131072"});
    EXPECT_TRUE(built.result);
    EXPECT_TRUE(built.messages.empty());
    EXPECT_EQ(built.Keys(), (std::vector<std::string>{"1.2", "1.2.3.4", "1.2.3.4.5"}));
    const CLessonItem& lesson = built.Lesson("1.2.3.4");
    ASSERT_EQ(lesson.numtools(), 1);
    // The lesson and the list share one tool object, so a change through either is seen by both.
    EXPECT_EQ(lesson.GetTool(1), built.list.Find("1.2.3.4.5"));
    EXPECT_EQ(lesson.GetTool(1)->ClassName(), "Listening");
}

// The placeholder keeps the unit and lesson numbers of its tool's index key (and no other bits), so it sorts
// into its unit right before the tool; the lesson's own entry then only updates it.
TEST(CourseListBuilderTest, AToolBeforeItsLessonMakesAPlaceholderThatTheLessonUpdates) {
    const Built built({"1.2 = Unit two | 131072", "1.3 = Unit three | 196608",
                       "1.2.3.4.5.1 = Listen | 1023541252 | 1 | Listening", // 0x3D020F04: unit 2, lesson 4
                       "1.2.3.3 = Lesson three | 131075"});
    EXPECT_EQ(built.Keys(), (std::vector<std::string>{"1.2", "1.2.3.3", "1.2.3.4", "1.2.3.4.5", "1.3"}));
    const CLessonItem& placeholder = built.Lesson("1.2.3.4");
    EXPECT_EQ(placeholder.Title(), "Empty Lesson");
    EXPECT_EQ(placeholder.IndexKey(), 0x00020004);
    EXPECT_EQ(placeholder.numtools(), 1);

    // The lesson's own entry changes the title; its index key 999999 is dropped in favour of the
    // one derived from the tool, and the tool stays attached.
    const Built updated({"1.2.3.4.5.1 = Listen | 131076 | 1 | Listening", "1.2.3.4 = Greetings | 999999"});
    EXPECT_EQ(updated.Lesson("1.2.3.4").Title(), "Greetings");
    EXPECT_EQ(updated.Lesson("1.2.3.4").IndexKey(), 131076);
    EXPECT_EQ(updated.Lesson("1.2.3.4").numtools(), 1);
}

// Ids that differ only in letter case name one item: tools spelt either way join the listed lesson, and a
// lesson's entry after its placeholder takes the placeholder over, spelling and all.
TEST(CourseListBuilderTest, ToolsAndLessonsMeetWhateverTheLetterCaseOfTheirIds) {
    // Lesson A is listed before its tools, lesson B after its tool. The tools keep the spelling of
    // their own entries, so 1.1.b.2.1 stands below 1.1.B.2.
    const Built built({"1.1 = Unit | 65536", "1.1.A.1 = Lesson A | 65537", "1.1.A.1.1.1 = First | 65537 | 1",
                       "1.1.a.1.2.1 = Second | 65537 | 2", "1.1.b.2.1.1 = Third | 65538 | 1",
                       "1.1.B.2 = Lesson B | 65538"});
    EXPECT_TRUE(built.result);
    EXPECT_EQ(built.Keys(),
              (std::vector<std::string>{"1.1", "1.1.A.1", "1.1.A.1.1", "1.1.a.1.2", "1.1.B.2", "1.1.b.2.1"}));
    // Looking up by id ignores letter case too: this spelling occurs in no lesson entry.
    EXPECT_EQ(built.Lesson("1.1.a.1").numtools(), 2);
    const CLessonItem& taken = built.Lesson("1.1.b.2");
    EXPECT_EQ(taken.Title(), "Lesson B");
    EXPECT_EQ(taken.numtools(), 1);
}

// The list sorts tools by tool number, while the lesson holds them in the order of their entries.
// Code that goes by position within a lesson must not take it for the list order.
TEST(CourseListBuilderTest, TheListFollowsToolNumbersAndTheLessonFollowsTheCourseList) {
    const Built built({"1.1.1.1 = Lesson | 65537", "1.1.1.1.2.1 = Second | 65537 | 2 | B",
                       "1.1.1.1.1.1 = First | 65537 | 1 | A"});
    EXPECT_EQ(built.Keys(), (std::vector<std::string>{"1.1.1.1", "1.1.1.1.1", "1.1.1.1.2"}));
    EXPECT_EQ(built.list.GetLessonTools("1.1.1.1").ToolIds,
              (std::vector<std::string>{"1.1.1.1.2", "1.1.1.1.1"}));
}

// The new index key 65540 would belong after 65538 of the next lesson, but an update takes over
// just the title, so neither key nor place changes.
TEST(CourseListBuilderTest, ARepeatedLessonKeepsItsPlaceAndIndexKeyAndTakesTheTitle) {
    const Built built(
        {"1.1 = Unit | 65536", "1.1.1.1 = Old | 65537", "1.1.1.2 = Next | 65538", "1.1.1.1 = New | 65540"});
    EXPECT_TRUE(built.result);
    EXPECT_EQ(built.Keys(), (std::vector<std::string>{"1.1", "1.1.1.1", "1.1.1.2"}));
    EXPECT_EQ(built.Lesson("1.1.1.1").Title(), "New");
    EXPECT_EQ(built.Lesson("1.1.1.1").IndexKey(), 65537);
}

// The repeated entry has no class name, and the old one, A, stays. The lesson still has two tools,
// with the updated one in first position.
TEST(CourseListBuilderTest, ARepeatedToolIsUpdatedAndHeldOnceByItsLesson) {
    const Built built({"1.1 = Unit | 65536", "1.1.1.1 = Lesson | 65537", "1.1.1.1.1.1 = Old | 65537 | 1 | A",
                       "1.1.1.1.2.1 = Other | 65537 | 2 | B", "1.1.1.1.1.1 = New | 65537 | 1"});
    EXPECT_TRUE(built.result);
    const CLessonItem& lesson = built.Lesson("1.1.1.1");
    ASSERT_EQ(lesson.numtools(), 2);
    EXPECT_EQ(lesson.GetTool(1), built.list.Find("1.1.1.1.1"));
    EXPECT_EQ(lesson.GetTool(1)->Title(), "New");
    EXPECT_EQ(lesson.GetTool(1)->ClassName(), "A");
    EXPECT_EQ(lesson.GetTool(2)->ToolId(), "1.1.1.1.2");
}

// An updated tool keeps its place with its new numbers, so the list is out of order and later inserts are
// placed by the walk from the end: the new lesson of unit 2 goes after the last item smaller than it (unit
// 2), not after the moved tool.
TEST(CourseListBuilderTest, AnUpdatedToolThatBreaksTheOrderStaysWhereItIs) {
    // The tool moves to 196609, unit 3 and lesson 1, but stays among the items of unit 1. Lesson
    // two has 131073: walking back from the end, 196608 is larger and 131072 is smaller, so it
    // goes right behind unit two and the walk never gets to the moved tool.
    const Built built({"1.1 = Unit one | 65536", "1.2 = Unit two | 131072", "1.1.1.1 = Lesson | 65537",
                       "1.1.1.1.1.1 = Tool | 65537 | 1 | A", "1.1.1.1.1.1 = Moved | 196609 | 1",
                       "1.3 = Unit three | 196608", "1.2.1.1 = Lesson two | 131073"});
    EXPECT_TRUE(built.result);
    EXPECT_FALSE(built.list.IsSorted());
    EXPECT_EQ(built.Keys(),
              (std::vector<std::string>{"1.1", "1.1.1.1", "1.1.1.1.1", "1.2", "1.2.1.1", "1.3"}));
    const auto& moved = static_cast<const CToolItem&>(*built.list.Find("1.1.1.1.1"));
    EXPECT_EQ(moved.Title(), "Moved");
    EXPECT_EQ(moved.IndexKey(), 196609);
    EXPECT_EQ(moved.ClassName(), "A");
}

TEST(CourseListBuilderTest, AToolWhoseLessonIdNamesAUnitFailsTheWholeBuild) {
    MenuList list;
    CourseListBuilder builder(list, [](std::string_view) { ADD_FAILURE() << "no message expected"; });
    try {
        builder.BuildMenuList(CourseList({"1.2.3.4 = Odd unit | 131072", "1.2.3.4.5.1 = Tool | 131076 | 1"}));
        FAIL() << "the build went on";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 457);
    }
}

// Key 7.8.9 gives tool id 7.8, which is too short for a lesson id. The error is thrown to the
// caller, whereas errors met while splitting an entry are reported as messages and end the build
// with false.
TEST(CourseListBuilderTest, AToolWithoutALessonIdFailsTheWholeBuild) {
    MenuList list;
    CourseListBuilder builder(list, [](std::string_view) { ADD_FAILURE() << "no message expected"; });
    try {
        builder.BuildMenuList(
            CourseList({"7.8.9 = Short tool key | 131075 | 1"})); // ToolId 7.8: no lesson id
        FAIL() << "the build went on";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), core::ErrorNumber::kInvalidProcedureCall);
    }
}

// The course list as an object with Count and Item(1 to Count), like a collection.
class EntryCollection : public core::Object {
public:
    explicit EntryCollection(std::vector<std::string> entries) : m_entries(std::move(entries)) {}
    std::string TypeName() const override { return "Collection"; }
    core::Variant GetMember(std::string_view name) const override {
        if (name == "Count") {
            return core::Variant::Integer32(static_cast<int32_t>(m_entries.size()));
        }
        // Names other than Count are left to the base class.
        return Object::GetMember(name);
    }
    core::Variant CallMember(std::string_view name, std::span<const core::Variant> args) override {
        if (name == "Item") {
            // Item numbers start at 1 and the vector at 0. A number outside 1 to Count makes at
            // throw std::out_of_range.
            return core::Variant::Text(m_entries.at(static_cast<size_t>(args[0].AsInteger32() - 1)));
        }
        return Object::CallMember(name, args);
    }

private:
    std::vector<std::string> m_entries;
};

TEST(CourseListBuilderTest, TakesTheCourseListAsAnObjectToo) {
    const Built built(core::Variant::FromObject(std::make_shared<EntryCollection>(
        std::vector<std::string>{"1.2.1.1 = L | 131073", "1.2 = U | 131072"})));
    EXPECT_TRUE(built.result);
    EXPECT_EQ(built.Keys(), (std::vector<std::string>{"1.2", "1.2.1.1"}));

    // An empty variant counts as a course list without entries: the build succeeds and the list
    // stays empty.
    const Built nothing(core::Variant::Empty());
    EXPECT_TRUE(nothing.result);
    EXPECT_EQ(nothing.list.Count(), 0u);
}

} // namespace
} // namespace host
