/*
 * Checks what ProgressLog::AddTime leaves on disk after normal use, damaged files and failed
 * writes. A test writes through a log, then reads the result back with host::ProgressFile, which
 * opens the file on its own. Record 1 is the header, so the first tool is record 2 and RecordCount
 * is one more than the number of tools. Time that could not be written waits in memory, in an
 * UnsavedProgress that several logs may share, until a later write to the same file succeeds.
 */
#include "components/toolmgr/ProgressLog.h"

#include "core/Error.h"
#include "host/course_tree/ProgressFile.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace components::test {
namespace {

class ProgressLogTest : public ::testing::Test {
protected:
    host::ProgressFile Read() const { return host::ProgressFile(m_file, host::ProgressFile::Mode::Read); }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }
    static std::string Content(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TemporaryFolder m_folder;
    std::filesystem::path m_file = m_folder.Path() / "Progress.dat";
    ProgressLog m_log{m_file};
};

TEST_F(ProgressLogTest, AFileCutOffInARecordGetsTheNewRecordAtTheRecordBoundary) {
    m_log.AddTime("2.1.1.1.1", 5, 45000);
    // The file holds the header and one record; 13 bytes of a third are added. The new record must
    // replace that stump, so the length becomes exactly three records.
    std::filesystem::resize_file(m_file, 2 * ProgressLog::kRecordLength + 13);

    m_log.AddTime("2.1.1.1.2", 6, 45000);

    const host::ProgressFile file = Read();
    EXPECT_EQ(file.Length(), 3 * ProgressLog::kRecordLength);
    EXPECT_EQ(file.ReadRecord(3).Key(), "2.1.1.1.2");
    EXPECT_EQ(file.ReadRecord(3).TotalSeconds, 6);
}

TEST_F(ProgressLogTest, KeepsRecordsItDidNotWriteAndAddsToAnExistingOne) {
    // Another log fills records 2 and 3 first. m_log then adds 2.5 to the 10 seconds already in
    // record 3, and its changed list names that record alone: what the other log changed is not
    // carried over.
    ProgressLog earlier(m_file);
    earlier.AddTime("2.3.1.1.1", 100, 44000);
    earlier.AddTime("2.1.1.1.1", 10, 44000);

    m_log.AddTime("2.1.1.1.1", 2.5, 45000.25);

    const host::ProgressFile file = Read();
    EXPECT_EQ(file.RecordCount(), 3);
    EXPECT_EQ(file.ReadRecord(2).TotalSeconds, 100);
    EXPECT_EQ(file.ReadRecord(3).TotalSeconds, 12.5);
    EXPECT_EQ(file.ReadRecord(3).LastDate, 45000.25);
    EXPECT_EQ(file.ReadHeader().Changed[0], 3);
    EXPECT_EQ(file.ReadHeader().Changed[1], 0);
}

TEST_F(ProgressLogTest, TheChangedListKeepsTheLatest27) {
    // Thirty tools take records 2 to 31, and the last 27 of these are 5 to 31.
    for (int tool = 1; tool <= 30; ++tool)
        m_log.AddTime("2.1.1.1." + std::to_string(tool), 1, 45000);

    const host::ProgressHeader header = Read().ReadHeader();
    EXPECT_EQ(header.LastRecord, 31);
    EXPECT_EQ(header.Changed.front(), 5);
    EXPECT_EQ(header.Changed.back(), 31);
}

TEST_F(ProgressLogTest, AKeyLongerThanARecordHoldsIsNotStored) {
    // 39 characters are one too many: the call returns without an exception and does not even
    // create the file.
    m_log.AddTime(std::string(39, '1'), 1, 45000);
    EXPECT_FALSE(std::filesystem::exists(m_file));

    m_log.AddTime(std::string(38, '1'), 1, 45000);
    EXPECT_EQ(Read().ReadRecord(2).Key(), std::string(38, '1'));
}

TEST_F(ProgressLogTest, ALinkPlantedBesideTheFileIsNeverWrittenThrough) {
    const std::filesystem::path victim = m_folder.Write("victim.txt", "precious");
    // Writing through the link would change victim.txt, and renaming it into place would make
    // Progress.dat a link; the checks below rule out both. The link itself is still there at the
    // end.
    std::filesystem::create_symlink(victim, m_folder.Path() / "Progress.dat.new");

    m_log.AddTime("2.1.1.1.1", 5, 45000);

    EXPECT_EQ(Content(victim), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(m_file));
    EXPECT_EQ(Read().ReadRecord(2).TotalSeconds, 5);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"Progress.dat", "Progress.dat.new", "victim.txt"}));
}

TEST_F(ProgressLogTest, AFullDiskLeavesTheFileAsItWasAndNoTemporaryFile) {
    m_log.AddTime("2.1.1.1.1", 5, 45000);
    const std::string before = Content(m_file);

    try {
        // Ten more bytes are too few for another record, so the write cannot finish. The limit
        // ends with the try block, before the file is compared.
        const FileSizeLimit full(before.size() + 10);
        m_log.AddTime("2.1.1.1.2", 6, 45000);
        ADD_FAILURE() << "wrote past the limit";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 75);
        EXPECT_NE(error.Description().find(m_file.string()), std::string::npos) << error.Description();
    }

    EXPECT_EQ(Content(m_file), before);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"Progress.dat"});
}

TEST_F(ProgressLogTest, AStoredTimeThatIsNoCountOfSecondsCountsAsNone) {
    for (const double corrupt :
         {1e300, std::numeric_limits<double>::quiet_NaN(), -1e9, std::numeric_limits<double>::infinity()}) {
        std::filesystem::remove(m_file);
        m_log.AddTime("2.1.1.1.1", 5, 45000);
        {
            // Opening for reading as well keeps the content, which opening for writing alone would
            // empty. The block closes the stream, so the bytes are on disk before AddTime reads
            // them.
            std::fstream file(m_file, std::ios::binary | std::ios::in | std::ios::out);
            file.seekp(ProgressLog::kRecordLength + 48);
            file.write(reinterpret_cast<const char*>(&corrupt), sizeof corrupt);
        }

        m_log.AddTime("2.1.1.1.1", 6, 45000);

        // The stored value counts as 0, so 0 + 6 is left.
        EXPECT_EQ(Read().ReadRecord(2).TotalSeconds, 6) << corrupt;
    }
}

TEST_F(ProgressLogTest, AFolderInPlaceOfTheFileIsNamedInPlainWords) {
    std::filesystem::create_directory(m_file);
    try {
        m_log.AddTime("2.1.1.1.1", 5, 45000);
        ADD_FAILURE() << "wrote into a folder";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 75);
        EXPECT_EQ(error.Description(),
                  "Path/File access error: cannot read " + m_file.string() + ": it is a folder, not a file");
    }
}

// A write that fails keeps its time; the next write adds it, to a new record and to one it already has.
TEST_F(ProgressLogTest, TimeThatCouldNotBeWrittenGoesInWithTheNextWrite) {
    m_log.AddTime("2.1.1.1.1", 5, 45000);
    for (const char* key : {"2.1.1.1.2", "2.1.1.1.1"}) {
        // No byte can be written, so both times stay in memory: 6 seconds for a new tool and 6 for
        // the one in record 2.
        const FileSizeLimit full(0);
        EXPECT_THROW(m_log.AddTime(key, 6, 45001), core::Error) << key;
    }

    m_log.AddTime("2.1.1.1.3", 7, 45002);

    const host::ProgressFile file = Read();
    ASSERT_EQ(file.RecordCount(), 4);
    // Record 2 has 5 + 6 seconds. The new tool keeps the date of its failed call, 45001, not that
    // of the write that saved it.
    EXPECT_EQ(file.ReadRecord(2).TotalSeconds, 11);
    EXPECT_EQ(file.ReadRecord(3).Key(), "2.1.1.1.2");
    EXPECT_EQ(file.ReadRecord(3).TotalSeconds, 6);
    EXPECT_EQ(file.ReadRecord(3).LastDate, 45001);
    EXPECT_EQ(file.ReadRecord(4).TotalSeconds, 7);
    const host::ProgressHeader header = file.ReadHeader();
    EXPECT_EQ(header.LastRecord, 4);
    // Records stand in the order of their latest change. Record 2, changed by the very first call,
    // moves behind 3 instead of appearing twice.
    EXPECT_EQ(std::vector<std::int16_t>(header.Changed.begin(), header.Changed.begin() + 4),
              (std::vector<std::int16_t>{3, 2, 4, 0}));

    m_log.AddTime("2.1.1.1.3", 1, 45003);
    EXPECT_EQ(Read().ReadRecord(2).TotalSeconds, 11) << "nothing is added twice";
}

// A later lesson's log that shares the unsaved times writes them; another learner's file never gets them.
TEST_F(ProgressLogTest, AnotherLogOfTheSameFileWritesTheTimeAnEarlierOneCouldNot) {
    const auto unsaved = std::make_shared<UnsavedProgress>();
    {
        ProgressLog lesson(m_file, unsaved);
        const FileSizeLimit full(0);
        EXPECT_THROW(lesson.AddTime("2.1.1.1.1", 9, 45000), core::Error);
    }
    const std::filesystem::path otherLearner = m_folder.Path() / "Ben.dat";
    // Ben.dat gets its header and its own tool, which makes 2 records. The 9 seconds stay behind
    // for m_file, where they become record 2, before the tool of the call that saves them.
    ProgressLog(otherLearner, unsaved).AddTime("2.1.1.1.2", 1, 45000);
    ProgressLog(m_file, unsaved).AddTime("2.1.1.1.2", 2, 45000);

    EXPECT_EQ(host::ProgressFile(otherLearner, host::ProgressFile::Mode::Read).RecordCount(), 2);
    const host::ProgressFile file = Read();
    ASSERT_EQ(file.RecordCount(), 3);
    EXPECT_EQ(file.ReadRecord(2).Key(), "2.1.1.1.1");
    EXPECT_EQ(file.ReadRecord(2).TotalSeconds, 9);
}

// A file that can take no further record refuses the new item for good; the times of its items still go in.
TEST_F(ProgressLogTest, AFullFileRefusesANewItemWithoutHoldingUpTheItemsItHas) {
    m_log.AddTime("2.1.1.1.1", 5, 45000);
    // Grows the file to 32767 records, the largest number a signed 16-bit record number can hold.
    std::filesystem::resize_file(m_file, 32767 * ProgressLog::kRecordLength);

    EXPECT_THROW(m_log.AddTime("2.9.9.9.9", 1, 45000), core::Error);
    m_log.AddTime("2.1.1.1.1", 2, 45000);

    const host::ProgressFile file = Read();
    EXPECT_EQ(file.RecordCount(), 32767);
    EXPECT_EQ(file.ReadRecord(2).TotalSeconds, 7);
}

} // namespace
} // namespace components::test
