/*
 * Pins how a student's progress file, and the score files beside it, are taken into a course tree.
 * Each test builds a small course, writes the files byte by byte with ProgressWriter, runs
 * MergeProgressData or UpdateProgressData, and reads the tools, lessons and units back. A merge
 * goes through the records of the file, while an update follows the list of changed record numbers
 * in the header. Errors that the update survives reach a callback that appends their text to
 * failures, so a test can require both the effect and the messages.
 */
#include "host/course_tree/ProgressData.h"

#include "ProgressWriter.h"
#include "host/course_tree/CLessonItem.h"
#include "host/course_tree/CUnitItem.h"
#include "host/course_tree/CourseListBuilder.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>

namespace host::test {
namespace {

namespace fs = std::filesystem;

// Unit 1 with lessons 1.1.1.1 (two tools) and 1.1.1.2 (one tool); unit 2 with lesson 1.2.1.1 (one tool).
const std::vector<std::string> kCourse = {
    "1.1 = Unit one | 65536",
    "1.1.1.1 = Lesson one | 65537",
    "1.1.1.1.1.1 = Listen | 65537 | 1 | L",
    "1.1.1.1.2.1 = Speak | 65537 | 2 | S",
    "1.1.1.2 = Lesson two | 65538",
    "1.1.1.2.1.1 = Read | 65538 | 1 | R",
    "1.2 = Unit two | 131072",
    "1.2.1.1 = Lesson three | 131073",
    "1.2.1.1.1.1 = Write | 131073 | 1 | W",
};

class ProgressDataTest : public testing::Test {
protected:
    // An entry's last key part does not belong to the tool's key: 1.1.1.1.2.1 is found later as
    // 1.1.1.1.2. A course that fails to build stops the test here, since the lookups below
    // dereference what Find returns.
    void SetUp() override {
        std::vector<core::Variant> entries;
        for (const std::string& entry : kCourse) {
            entries.push_back(core::Variant::Text(entry));
        }
        CourseListBuilder builder(list, [](std::string_view) {});
        ASSERT_TRUE(builder.BuildMenuList(core::Variant::Array(1, std::move(entries))));
    }

    std::string File() const { return (m_folder / "Progress.dat").string(); }
    fs::path ScoreFile(const std::string& key) const { return m_folder / key; }
    // The cast is unchecked, so the key must be in the course and belong to a tool, not to a
    // lesson or unit.
    CToolItem& Tool(const std::string& key) { return static_cast<CToolItem&>(*list.Find(key)); }
    CourseItem& Item(const std::string& key) { return *list.Find(key); }

    MenuList list;
    std::vector<std::string> failures;
    ProgressData progress{[this](const core::Error& error) { failures.push_back(error.Description()); }};

private:
    TemporaryFolder m_folder;
};

TEST_F(ProgressDataTest, MergeTakesEveryRecordAndTheLastVisitedValues) {
    ProgressWriter()
        .Header(3)
        .Add({"1.1.1.1.1", ' ', ' ', 36526.5, 90.0})
        .Add({"1.1.1.2.1", ' ', ' ', 36527.5, 30.0})
        .Add({"1.1.1.1.2", ' ', ' ', 36528.5, 0.0})
        .Write(File());
    EXPECT_TRUE(progress.MergeProgressData(File(), list));
    EXPECT_EQ(Tool("1.1.1.1.1").TotalSeconds(), 90.0);
    EXPECT_EQ(Tool("1.1.1.1.1").LastDate(), 36526.5);
    EXPECT_TRUE(Tool("1.1.1.1.1").Entered());
    EXPECT_FALSE(Tool("1.1.1.1.2").Entered()); // its record holds no time
    EXPECT_EQ(progress.LastUnitKey(), "1.1");
    EXPECT_EQ(progress.LastLessonKey(), "1.1.1.2");
    EXPECT_EQ(progress.LastUnitNum(), 1);
    EXPECT_EQ(progress.ProgressDir(), File().substr(0, File().size() - std::string("Progress.dat").size()));
}

TEST_F(ProgressDataTest, ATimeThatIsNoCountOfSecondsCountsAsNoneInMergeAndUpdate) {
    for (const double corrupt :
         {1e300, std::numeric_limits<double>::quiet_NaN(), -1e9, -std::numeric_limits<double>::infinity()}) {
        ProgressWriter()
            .Header(2, {2, 3})
            .Add({"1.1.1.1.1", ' ', ' ', 36526.5, corrupt})
            .Add({"1.1.1.1.2", ' ', ' ', 36526.5, 30.0})
            .Write(File());
        ASSERT_TRUE(progress.MergeProgressData(File(), list));
        EXPECT_EQ(Tool("1.1.1.1.1").TotalSeconds(), 0.0) << corrupt;
        EXPECT_FALSE(Tool("1.1.1.1.1").Entered()) << corrupt;
        EXPECT_EQ(Item("1.1.1.1").GetMember("TotalSeconds").AsDouble(), 30.0) << corrupt;
        EXPECT_EQ(Item("1.1.1.1").GetMember("TotalMinutes").AsDouble(), 0.0) << corrupt;

        // Without a value other than 0 here, an update that skipped the record would look the same
        // as one that stored 0.
        Tool("1.1.1.1.1").SetTotalSeconds(7.0);
        ASSERT_TRUE(progress.UpdateProgressData(File(), list));
        EXPECT_EQ(Tool("1.1.1.1.1").TotalSeconds(), 0.0) << corrupt;
    }
    EXPECT_TRUE(failures.empty());
}

// Ten bytes are less than one 56-byte record, so there is no header to read. The merge must then
// leave the last visited values alone and create no score file.
TEST_F(ProgressDataTest, MergeOfAMissingEmptyOrShortFileChangesNothing) {
    EXPECT_FALSE(progress.MergeProgressData(File(), list));
    for (const std::string& bytes : {std::string(), std::string(10, 'x')}) {
        ProgressWriter::WriteBytes(File(), bytes);
        EXPECT_FALSE(progress.MergeProgressData(File(), list));
    }
    EXPECT_EQ(progress.LastUnitNum(), 0);
    EXPECT_FALSE(fs::exists(ScoreFile("1.1.1.1.1")));
}

// Entered still takes effect on units and lessons; the calls they do not support fail silently in the merge.
TEST_F(ProgressDataTest, MergeMarksEveryItemWithARecordEntered) {
    ProgressWriter()
        .Header(2)
        .Add({"1.1.1.2", 'Y', ' ', 1.0, 50.0})
        .Add({"1.2", ' ', ' ', 1.0, 50.0})
        .Add({"no such item", ' ', ' ', 1.0, 50.0})
        .Write(File());
    ProgressWriter::WriteScores(ScoreFile("1.1.1.2"), {{10, 1.0}});
    EXPECT_TRUE(progress.MergeProgressData(File(), list));
    EXPECT_TRUE(static_cast<CLessonItem&>(Item("1.1.1.2")).Entered());
    EXPECT_TRUE(Item("1.2").Entered());
    EXPECT_EQ(progress.LastLessonKey(), "1.1.1"); // a lesson's own key has only three dots
    EXPECT_TRUE(failures.empty());
}

// The first flag alone decides in a merge, and only as a capital Y: the lower-case y of the second
// tool leaves its scores unread though its file exists.
TEST_F(ProgressDataTest, MergeTakesScoresMarkedYesWhetherChangedOrNot) {
    ProgressWriter()
        .Header(2)
        .Add({"1.1.1.1.1", 'Y', ' ', 1.0, 5.0})
        .Add({"1.1.1.1.2", 'y', 'Y', 1.0, 5.0})
        .Write(File());
    ProgressWriter::WriteBytes(ScoreFile("1.1.1.1.1"),
                               ProgressWriter::ScoreBytes({{70, 2.0}, {80, 3.0}}) + "12345");
    ProgressWriter::WriteScores(ScoreFile("1.1.1.1.2"), {{99, 2.0}});
    EXPECT_TRUE(progress.MergeProgressData(File(), list));
    EXPECT_EQ(Tool("1.1.1.1.1").NumScores(), 2); // 25 bytes: two whole records
    EXPECT_EQ(Tool("1.1.1.1.1").Score(2), 80);
    EXPECT_EQ(Tool("1.1.1.1.1").ScoreDateTime(2), 3.0);
    EXPECT_EQ(Tool("1.1.1.1.2").NumScores(), 0);
}

TEST_F(ProgressDataTest, AShorterScoreFileLeavesTheLaterSlotsAsTheyWere) {
    Tool("1.1.1.1.1").ScoreSet(3, 33, 3.0);
    ProgressWriter().Header(2).Add({"1.1.1.1.1", 'Y', ' ', 1.0, 5.0}).Write(File());
    ProgressWriter::WriteScores(ScoreFile("1.1.1.1.1"), {{11, 1.0}});
    EXPECT_TRUE(progress.MergeProgressData(File(), list));
    EXPECT_EQ(Tool("1.1.1.1.1").NumScores(), 3);
    EXPECT_EQ(Tool("1.1.1.1.1").Score(1), 11);
    EXPECT_EQ(Tool("1.1.1.1.1").Score(3), 33);
}

struct ScoreFileCase {
    const char* name;
    std::string bytes;
    int16_t numScores;
};

class ScoreFileSizeTest : public ProgressDataTest, public testing::WithParamInterface<ScoreFileCase> {};

// A record is a 2-byte score and an 8-byte date, so the count is the size divided by 10 with the
// rest dropped. 3276 records and 7 bytes make 32767, the largest signed 16-bit value, and count in
// full; one more byte makes 32768 and the count is 0.
TEST_P(ScoreFileSizeTest, CountsWholeRecordsBelowTheSixteenBitLimit) {
    ProgressWriter().Header(2).Add({"1.1.1.1.1", 'Y', ' ', 1.0, 5.0}).Write(File());
    ProgressWriter::WriteBytes(ScoreFile("1.1.1.1.1"), GetParam().bytes);
    EXPECT_TRUE(progress.MergeProgressData(File(), list));
    EXPECT_EQ(Tool("1.1.1.1.1").NumScores(), GetParam().numScores);
}

std::string Scores(int count) {
    return ProgressWriter::ScoreBytes(std::vector<std::pair<int16_t, double>>(count, {1, 1.0}));
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreFileSizeTest,
                         testing::Values(ScoreFileCase{"Empty", "", 0},
                                         ScoreFileCase{"NineBytes", std::string(9, 'x'), 0},
                                         ScoreFileCase{"Largest", Scores(3276) + "1234567", 3276},
                                         ScoreFileCase{"AtTheLimit", Scores(3276) + "12345678", 0},
                                         ScoreFileCase{"Beyond", Scores(4000), 0}),
                         [](const testing::TestParamInfo<ScoreFileCase>& info) { return info.param.name; });

// Opening the score file creates it when it is absent, and the merge does not take it away again.
// Other tests use this to tell whether a score file was opened.
TEST_F(ProgressDataTest, AMissingScoreFileIsLeftBehindEmpty) {
    ProgressWriter().Header(2).Add({"1.1.1.1.1", 'Y', ' ', 1.0, 5.0}).Write(File());
    EXPECT_TRUE(progress.MergeProgressData(File(), list));
    EXPECT_TRUE(fs::exists(ScoreFile("1.1.1.1.1")));
    EXPECT_EQ(fs::file_size(ScoreFile("1.1.1.1.1")), 0u);
}

// The file holds records 1 and 2, so 0, -1 and 9 name none. Neither call gives up: the merge
// leaves the last unit empty without a word, and the update reports once and still takes changed
// record 2.
TEST_F(ProgressDataTest, ALastRecordOutsideTheFileIsPassedOverInTheMergeAndCostsOneMessageInTheUpdate) {
    for (const int16_t lastRecord : {int16_t{0}, int16_t{-1}, int16_t{9}}) {
        failures.clear();
        ProgressWriter().Header(lastRecord, {2}).Add({"1.1.1.1.1", ' ', ' ', 1.0, 5.0}).Write(File());
        EXPECT_TRUE(progress.MergeProgressData(File(), list));
        EXPECT_TRUE(failures.empty());
        EXPECT_EQ(progress.LastUnitKey(), "");
        EXPECT_TRUE(progress.UpdateProgressData(File(), list));
        EXPECT_EQ(failures, std::vector<std::string>{"Bad record number"}) << lastRecord;
        EXPECT_EQ(Tool("1.1.1.1.1").TotalSeconds(), 5.0);
    }
}

// The list is 5, 3, 0, 2. Record 5 sets 20 seconds, record 3 then sets 30, and the 0 ends the list
// before 2. The last unit still comes from record 2, because the header's last record is looked up
// apart from the list.
TEST_F(ProgressDataTest, UpdateTakesTheChangedRecordsInOrderUpToTheFirstZero) {
    ProgressWriter writer;
    writer.Header(2, {5, 3, 0, 2});
    writer
        .Add({"1.1.1.1.1", ' ', ' ', 1.0, 100.0}) // 2: after the 0, never taken
        .Add({"1.1.1.1.2", ' ', ' ', 1.0, 30.0})  // 3
        .Add({"1.1.1.2.1", ' ', ' ', 1.0, 40.0})  // 4
        .Add({"1.1.1.1.2", ' ', ' ', 1.0, 20.0})  // 5: taken first, then overwritten by 3
        .Write(File());
    EXPECT_TRUE(progress.UpdateProgressData(File(), list));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(Tool("1.1.1.1.2").TotalSeconds(), 30.0);
    EXPECT_EQ(Tool("1.1.1.1.1").TotalSeconds(), 0.0);
    EXPECT_EQ(Tool("1.1.1.2.1").TotalSeconds(), 0.0);
    EXPECT_EQ(progress.LastUnitKey(), "1.1");
}

// Records 2 to 28 write the times 1 to 27 to one tool, so the final 27 shows that the last slot of
// the list is used as well.
TEST_F(ProgressDataTest, UpdateTakesAllTwentySevenChangedRecords) {
    ProgressWriter writer;
    std::vector<int16_t> changed;
    for (int16_t i = 0; i < 27; ++i) {
        changed.push_back(static_cast<int16_t>(i + 2));
        writer.Add({"1.1.1.1.1", ' ', ' ', 1.0, 1.0 + i});
    }
    writer.Header(2, changed).Write(File());
    EXPECT_TRUE(progress.UpdateProgressData(File(), list));
    EXPECT_EQ(Tool("1.1.1.1.1").TotalSeconds(), 27.0);
}

// The update needs both flags to read scores: the second tool has scores but no change mark, so
// its file is ignored.
TEST_F(ProgressDataTest, UpdateTakesChangedScoresOnceAndMarksThemTaken) {
    ProgressWriter writer;
    writer.Header(2, {2, 3}).Add({"1.1.1.1.1", 'Y', 'Y', 1.0, 5.0}).Add({"1.1.1.1.2", 'Y', ' ', 1.0, 5.0});
    writer.Write(File());
    ProgressWriter::WriteScores(ScoreFile("1.1.1.1.1"), {{61, 1.0}, {62, 2.0}});
    ProgressWriter::WriteScores(ScoreFile("1.1.1.1.2"), {{99, 1.0}});

    EXPECT_TRUE(progress.UpdateProgressData(File(), list));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(Tool("1.1.1.1.1").Score(2), 62);
    EXPECT_EQ(Tool("1.1.1.1.2").NumScores(), 0);

    std::string expected = writer.Bytes();
    // The header takes 56 bytes, so record 2 starts at byte 56. Its change flag follows the
    // 38-byte key and the first flag, at 56 + 39 = 95. That byte alone may differ after the
    // update.
    expected[56 + 39] = ' ';
    EXPECT_EQ(ProgressWriter::ReadBytes(File()), expected);

    // With the flag cleared, a second update has no reason to open the score file. Removing the
    // file makes an opening visible, as that would create it anew.
    fs::remove(ScoreFile("1.1.1.1.1"));
    EXPECT_TRUE(progress.UpdateProgressData(File(), list));
    EXPECT_FALSE(fs::exists(ScoreFile("1.1.1.1.1"))); // not read again
    EXPECT_EQ(ProgressWriter::ReadBytes(File()), expected);
}

// The first message is for the key with no item; the six others come from the lesson and the unit.
// After each refusal the remaining calls are still made, so both end up entered.
TEST_F(ProgressDataTest, UpdateShowsAMessageForEachCallAnItemDoesNotSupport) {
    ProgressWriter()
        .Header(2, {2, 3, 4})
        .Add({"no such item", ' ', ' ', 1.0, 5.0})
        .Add({"1.1.1.2", 'Y', 'Y', 1.0, 5.0})
        .Add({"1.2", ' ', ' ', 1.0, 5.0})
        .Write(File());
    ProgressWriter::WriteScores(ScoreFile("1.1.1.2"), {{1, 1.0}, {2, 1.0}});
    EXPECT_TRUE(progress.UpdateProgressData(File(), list));
    const std::string unsupported = "Object doesn't support this property or method";
    EXPECT_EQ(failures,
              (std::vector<std::string>{"Invalid procedure call or argument", unsupported, unsupported,
                                        unsupported, unsupported, unsupported, unsupported}));
    EXPECT_TRUE(Item("1.1.1.2").Entered());
    EXPECT_TRUE(Item("1.2").Entered());
}

// The file has records 1 and 2 and seven loose bytes. Entries -3, 99 and 4 cost a message each,
// while 2 between them is still taken. The loose bytes must survive, as must the rest apart from
// the change flag.
TEST_F(ProgressDataTest, ChangedEntriesOutsideTheFileAreSkippedWithOneMessageAndNothingWritten) {
    ProgressWriter writer;
    writer.Header(2, {-3, 99, 2, 4}).Add({"1.1.1.1.1", 'Y', 'Y', 1.0, 5.0});
    writer.Write(File());
    const std::string before = writer.Bytes() + "partial";
    ProgressWriter::WriteBytes(File(), before);
    ProgressWriter::WriteScores(ScoreFile("1.1.1.1.1"), {{5, 1.0}});

    EXPECT_TRUE(progress.UpdateProgressData(File(), list));
    EXPECT_EQ(failures,
              (std::vector<std::string>{"Bad record number", "Bad record number", "Bad record number"}));
    EXPECT_EQ(Tool("1.1.1.1.1").Score(1), 5);
    std::string expected = before;
    expected[56 + 39] = ' ';
    EXPECT_EQ(ProgressWriter::ReadBytes(File()), expected);
}

TEST_F(ProgressDataTest, UpdateOfAMissingFileCreatesItEmptyWithoutAMessage) {
    EXPECT_FALSE(progress.UpdateProgressData(File(), list));
    EXPECT_TRUE(fs::exists(File()));
    EXPECT_TRUE(failures.empty());
}

// The 12 seconds make the tool's lesson entered for the first time, so unit 1.2 is marked and the
// unit tree reported stale. The same file read again brings nothing new, and the flag must drop
// back to false.
TEST_F(ProgressDataTest, UpdateMarksTheLastUnitEnteredWhenItsLastLessonBecameEntered) {
    ProgressWriter().Header(2, {2}).Add({"1.2.1.1.1", ' ', ' ', 1.0, 12.0}).Write(File());
    EXPECT_TRUE(progress.UpdateProgressData(File(), list));
    EXPECT_TRUE(progress.UnitTreeStale());
    EXPECT_TRUE(Item("1.2").Entered());

    EXPECT_TRUE(progress.UpdateProgressData(File(), list));
    EXPECT_FALSE(progress.UnitTreeStale());
    EXPECT_TRUE(failures.empty());
}

// One key holds a slash and the other ends in two dots. The file placed at 1.1.1.1.x/y would
// supply a score if the key were used as a path. The merge refuses in silence, the update with one
// message per key, and the rest of the record, such as the 5 seconds, is still taken.
TEST_F(ProgressDataTest, AKeyThatCouldLeaveTheProgressFolderOpensNoScoreFile) {
    MenuList odd;
    CourseListBuilder builder(odd, [](std::string_view) {});
    ASSERT_TRUE(builder.BuildMenuList(
        core::Variant::Array(1, {core::Variant::Text("1.1 = Unit | 65536"),
                                 core::Variant::Text("1.1.1.1.x/y.1 = Slash | 65537 | 1"),
                                 core::Variant::Text("1.1.1.1...1 = Dots | 65537 | 2")})));
    ProgressWriter()
        .Header(2, {2, 3})
        .Add({"1.1.1.1.x/y", 'Y', 'Y', 1.0, 5.0})
        .Add({"1.1.1.1..", 'Y', 'Y', 1.0, 5.0})
        .Write(File());
    fs::create_directories(ScoreFile("1.1.1.1.x"));
    ProgressWriter::WriteScores(ScoreFile("1.1.1.1.x") / "y", {{5, 1.0}});

    EXPECT_TRUE(progress.MergeProgressData(File(), odd));
    EXPECT_TRUE(progress.UpdateProgressData(File(), odd));
    EXPECT_EQ(static_cast<CToolItem&>(*odd.Find("1.1.1.1.x/y")).NumScores(), 0);
    EXPECT_EQ(static_cast<CToolItem&>(*odd.Find("1.1.1.1..")).TotalSeconds(), 5.0);
    EXPECT_EQ(failures, (std::vector<std::string>{"Bad file name or number", "Bad file name or number"}));
    EXPECT_FALSE(fs::exists(ScoreFile("1.1.1.1..")));
}

// With no separator in the path there is no folder to look in, so reading a score file must throw
// instead of falling back to the working folder.
TEST_F(ProgressDataTest, APathWithoutSeparatorHasNoProgressFolder) {
    EXPECT_FALSE(progress.MergeProgressData("Progress-file-that-is-not-there.dat", list));
    EXPECT_EQ(progress.ProgressDir(), "");
    EXPECT_THROW(progress.ReadScoreFile("1.1.1.1.1"), core::Error);
}

} // namespace
} // namespace host::test
