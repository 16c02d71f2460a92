#include "components/toolmgr/ProgressLog.h"

#include "host/course_tree/ProgressFile.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace components::test {
namespace {

class ProgressLogTest : public ::testing::Test {
protected:
    host::ProgressFile Read() const { return host::ProgressFile(m_file, host::ProgressFile::Mode::Read); }

    TemporaryFolder m_folder;
    std::filesystem::path m_file = m_folder.Path() / "Progress.dat";
    ProgressLog m_log{m_file};
};

TEST_F(ProgressLogTest, AFileCutOffInARecordGetsTheNewRecordAtTheRecordBoundary) {
    m_log.AddTime("2.1.1.1.1", 5, 45000);
    std::filesystem::resize_file(m_file, 2 * ProgressLog::kRecordLength + 13);

    m_log.AddTime("2.1.1.1.2", 6, 45000);

    const host::ProgressFile file = Read();
    EXPECT_EQ(file.Length(), 3 * ProgressLog::kRecordLength);
    EXPECT_EQ(file.ReadRecord(3).Key(), "2.1.1.1.2");
    EXPECT_EQ(file.ReadRecord(3).TotalSeconds, 6);
}

TEST_F(ProgressLogTest, KeepsRecordsItDidNotWriteAndAddsToAnExistingOne) {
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
    for (int tool = 1; tool <= 30; ++tool)
        m_log.AddTime("2.1.1.1." + std::to_string(tool), 1, 45000);

    const host::ProgressHeader header = Read().ReadHeader();
    EXPECT_EQ(header.LastRecord, 31);
    EXPECT_EQ(header.Changed.front(), 5);
    EXPECT_EQ(header.Changed.back(), 31);
}

TEST_F(ProgressLogTest, AKeyLongerThanARecordHoldsIsNotStored) {
    m_log.AddTime(std::string(39, '1'), 1, 45000);
    EXPECT_FALSE(std::filesystem::exists(m_file));

    m_log.AddTime(std::string(38, '1'), 1, 45000);
    EXPECT_EQ(Read().ReadRecord(2).Key(), std::string(38, '1'));
}

} // namespace
} // namespace components::test
