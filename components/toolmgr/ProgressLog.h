#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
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
// the lesson that just ran.
class ProgressLog {
public:
    static constexpr size_t kRecordLength = 56;
    static constexpr size_t kKeyLength = 38;
    static constexpr size_t kChangedCount = 27;

    explicit ProgressLog(std::filesystem::path file);

    // Adds the seconds to the item's record (a new record when it has none), sets its date of last use, and
    // makes it the last record and the latest changed one. A stored time or seconds that are no valid count
    // of seconds (core::SecondsSpent) count as 0. A key longer than 38 bytes cannot be stored and
    // is passed over. Throws core::Error 75 when the file cannot be read or written.
    void AddTime(std::string_view key, double seconds, double date);

private:
    std::vector<char> ReadRecords() const;
    void WriteAll(const std::vector<char>& bytes) const;
    void NoteChanged(std::int16_t record);

    std::filesystem::path m_file;
    std::vector<std::int16_t> m_changed;
};

} // namespace components
