#pragma once

#include "components/common/StudentFolders.h"
#include "components/toolmgr/UnsavedProgress.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace components {

// Time spent in teaching tools, added to the learner's progress file, which the main menu reads when it comes
// back. The file is fixed 56-byte records, little-endian. Record 1 is the header: the number of the record
// worked in last (16-bit), then 27 16-bit numbers of recently changed records, the first 0 ending the list.
// Records 2 and up hold one item each: its key (38 bytes, blank-padded, system code page), two score marks,
// the date of last use and the seconds spent (IEEE doubles).
//
// The changed list holds the records this log changed, latest last, so the menu takes exactly the tools of
// the lesson that just ran. Time that could not be written waits in an UnsavedProgress and goes into the
// file with the next time written, as if it had been written when it was spent.
class ProgressLog {
public:
    static constexpr size_t kRecordLength = 56;
    static constexpr size_t kKeyLength = 38;
    static constexpr size_t kChangedCount = 27;

    // check runs before each write (StudentFolders::CheckWrite); a write it refuses fails as one to a
    // failing disk does.
    explicit ProgressLog(std::filesystem::path file,
                         std::shared_ptr<UnsavedProgress> unsaved = std::make_shared<UnsavedProgress>(),
                         StudentFolders::WriteCheck check = {});

    // Adds the seconds to the item's record (a new record when it has none), sets its date of last use, and
    // makes it the last record and the latest changed one. A stored time or seconds that are no valid count
    // of seconds (core::SecondsSpent) count as 0. A key longer than 38 bytes cannot be stored and
    // is passed over. Times kept unsaved for the file are added first. Throws core::Error 75 when the file
    // cannot be read or written; the file is then as it was and the time is kept unsaved. A file so full that
    // no record can be added throws core::Error 75 too, having stored the times of the records it has.
    void AddTime(std::string_view key, double seconds, double date);
    // Marks the item's record as having scores that changed (a new record when it has none), so that the
    // menu takes its score file when it comes back; the record becomes the last and latest changed one.
    // Throws core::Error 75 when the file cannot be read or written, or has no room for a new record.
    void NoteScores(std::string_view key);

private:
    // Adds the times to the file in one write; false when some found no room for a new record.
    bool Write(const std::vector<UnsavedProgress::Time>& times);
    // False when a new record would be past those the header can name.
    static bool AddOne(std::vector<char>& bytes, std::vector<std::int16_t>& changed,
                       const UnsavedProgress::Time& time);
    std::vector<char> ReadRecords() const;
    void WriteAll(const std::vector<char>& bytes) const;
    static void NoteChanged(std::vector<std::int16_t>& changed, std::int16_t record);

    std::filesystem::path m_file;
    std::shared_ptr<UnsavedProgress> m_unsaved;
    StudentFolders::WriteCheck m_check;
    std::vector<std::int16_t> m_changed;
};

} // namespace components
