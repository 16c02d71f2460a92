/*
 * Keeps the progress file by reading it whole, changing the bytes in memory and writing it whole
 * again. AddTime goes through Write and AddOne, so that times kept from earlier failures and the
 * new one share one write; NoteScores does its own read, change and write. Both move the record to
 * the end of the changed list and name it in the header as the last one worked in. No file content
 * is held between calls, so what others wrote in the meantime is read afresh, but the changed list
 * in the header is replaced by this log's own.
 */
#include "components/toolmgr/ProgressLog.h"

#include "core/CodePage.h"
#include "core/Error.h"
#include "core/SecondsSpent.h"
#include "platform/system/DurableFile.h"
#include "platform/system/FileContent.h"
#include "platform/system/Utf8Path.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>

namespace components {

namespace {

constexpr std::int32_t kPathFileAccessError = 75;
constexpr size_t kHasScoresOffset = 38;
constexpr size_t kScoresChangedOffset = 39;
constexpr size_t kLastDateOffset = 40;
constexpr size_t kTotalSecondsOffset = 48;

[[noreturn]] void ThrowFull(const std::filesystem::path& file) {
    throw core::Error(kPathFileAccessError, "Path/File access error: cannot write " +
                                                platform::system::Utf8FromPath(file) +
                                                ": it holds as many records as it can");
}

void PutLittleEndian(std::vector<char>& bytes, size_t offset, std::uint64_t value, size_t length) {
    // The lowest byte goes first whatever the machine's own byte order: 300 in two bytes is stored
    // as 44, 1.
    for (size_t i = 0; i < length; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t GetLittleEndian(const std::vector<char>& bytes, size_t offset, size_t length) {
    std::uint64_t value = 0;
    // The step through unsigned char matters where char is signed: a byte of 0xF0 would otherwise
    // widen to a negative number and set all the higher bits of the value.
    for (size_t i = 0; i < length; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

void PutDouble(std::vector<char>& bytes, size_t offset, double value) {
    PutLittleEndian(bytes, offset, std::bit_cast<std::uint64_t>(value), sizeof(double));
}

double GetDouble(const std::vector<char>& bytes, size_t offset) {
    return std::bit_cast<double>(GetLittleEndian(bytes, offset, sizeof(double)));
}

// Callers must have ruled out longer keys, as the resize would cut them and two keys with the same
// first 38 bytes would share a record. The length is checked on the encoded bytes, which may
// differ in number from the UTF-8 ones.
std::string PaddedKey(std::string_view key) {
    std::string stored = core::EncodeCodePage(key, core::SystemCodePage());
    stored.resize(ProgressLog::kKeyLength, ' ');
    return stored;
}

// The record number of the item with that padded key, or 0.
size_t FindRecord(const std::vector<char>& bytes, const std::string& paddedKey) {
    const size_t count = bytes.size() / ProgressLog::kRecordLength;
    // Starts at 2 to pass over the header. Record n begins at byte (n - 1) * 56, so record 3
    // begins at byte 112.
    for (size_t record = 2; record <= count; ++record) {
        const auto start =
            bytes.begin() + static_cast<std::ptrdiff_t>((record - 1) * ProgressLog::kRecordLength);
        if (std::equal(paddedKey.begin(), paddedKey.end(), start))
            return record;
    }
    return 0;
}

void PutChangedList(std::vector<char>& bytes, const std::vector<std::int16_t>& changed) {
    for (size_t i = 0; i < ProgressLog::kChangedCount; ++i) {
        const std::int16_t record = i < changed.size() ? changed[i] : std::int16_t{0};
        // Entry i sits at byte 2 + 2 * i, so the last one, 26, fills bytes 54 and 55 and ends the
        // header exactly. Entries past the list are written as 0, which clears what an earlier log
        // left there.
        PutLittleEndian(bytes, 2 + 2 * i, static_cast<std::uint16_t>(record), 2);
    }
}

size_t AppendRecord(std::vector<char>& bytes, const std::string& paddedKey) {
    const size_t offset = bytes.size();
    // The zero bytes make the date and the seconds read as 0.0; the two score marks are then set
    // to blanks.
    bytes.resize(offset + ProgressLog::kRecordLength, '\0');
    std::ranges::copy(paddedKey, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    bytes[offset + kHasScoresOffset] = ' ';
    bytes[offset + kScoresChangedOffset] = ' ';
    return bytes.size() / ProgressLog::kRecordLength;
}

} // namespace

ProgressLog::ProgressLog(std::filesystem::path file, std::shared_ptr<UnsavedProgress> unsaved,
                         StudentFolders::WriteCheck check)
    : m_file(std::move(file)), m_unsaved(std::move(unsaved)), m_check(std::move(check)) {}

void ProgressLog::AddTime(std::string_view key, double seconds, double date) {
    if (core::EncodeCodePage(key, core::SystemCodePage()).size() > kKeyLength)
        return;
    std::vector<UnsavedProgress::Time> times = m_unsaved->Take(m_file);
    // The new time goes last, so when an older kept time is for the same item, the newer date is
    // the one that stays in the record.
    times.push_back({std::string(key), seconds, date});
    bool allStored = false;
    try {
        allStored = Write(times);
    } catch (const core::Error&) {
        // Write takes the times by const reference, so the list is still whole here, and the kept
        // times go back together with the new one.
        m_unsaved->Keep(m_file, std::move(times));
        throw;
    }
    // A full file will not take the time later either: it is reported, not kept.
    if (!allStored)
        ThrowFull(m_file);
}

bool ProgressLog::Write(const std::vector<UnsavedProgress::Time>& times) {
    std::vector<char> bytes = ReadRecords();
    // The changed list is this log's only once the file holds what it names.
    std::vector<std::int16_t> changed = m_changed;
    bool allStored = true;
    // AddOne stands left of the && so that it runs for each time, even after an earlier one found
    // no room; the other way round, the rest would be skipped.
    for (const UnsavedProgress::Time& time : times)
        allStored = AddOne(bytes, changed, time) && allStored;
    PutChangedList(bytes, changed);
    WriteAll(bytes);
    m_changed = std::move(changed);
    return allStored;
}

void ProgressLog::NoteScores(std::string_view key) {
    if (core::EncodeCodePage(key, core::SystemCodePage()).size() > kKeyLength)
        return;
    std::vector<char> bytes = ReadRecords();
    std::vector<std::int16_t> changed = m_changed;
    const std::string paddedKey = PaddedKey(key);
    size_t record = FindRecord(bytes, paddedKey);
    if (record == 0) {
        // The new record's number must fit a signed 16-bit value: a file of 32766 records takes
        // one more, a file of 32767 does not. The throw comes before the write, so the file and
        // m_changed stay as they were. Unlike a time, a mark that fails is not kept for later.
        if (bytes.size() / kRecordLength + 1 > static_cast<size_t>(std::numeric_limits<std::int16_t>::max()))
            ThrowFull(m_file);
        record = AppendRecord(bytes, paddedKey);
    }
    const size_t offset = (record - 1) * kRecordLength;
    bytes[offset + kHasScoresOffset] = 'Y';
    bytes[offset + kScoresChangedOffset] = 'Y';
    NoteChanged(changed, static_cast<std::int16_t>(record));
    PutLittleEndian(bytes, 0, static_cast<std::uint16_t>(record), 2);
    PutChangedList(bytes, changed);
    WriteAll(bytes);
    m_changed = std::move(changed);
}

bool ProgressLog::AddOne(std::vector<char>& bytes, std::vector<std::int16_t>& changed,
                         const UnsavedProgress::Time& time) {
    const std::string paddedKey = PaddedKey(time.Key);
    size_t record = FindRecord(bytes, paddedKey);
    if (record == 0) {
        // The header holds record numbers as 16-bit values: a record past them could never be found again.
        if (bytes.size() / kRecordLength + 1 > static_cast<size_t>(std::numeric_limits<std::int16_t>::max()))
            return false;
        record = AppendRecord(bytes, paddedKey);
    }
    const size_t offset = (record - 1) * kRecordLength;
    // The date is replaced while the seconds below are added up, so the order of the times passed
    // in decides which date remains.
    PutDouble(bytes, offset + kLastDateOffset, time.Date);
    // A stored time that is no count of seconds is corrupt and counts as none, so the new time is not lost in
    // it.
    const double total = core::SecondsSpent::OrZero(GetDouble(bytes, offset + kTotalSecondsOffset)) +
                         core::SecondsSpent::OrZero(time.Seconds);
    PutDouble(bytes, offset + kTotalSecondsOffset, std::min(total, core::SecondsSpent::kMost));
    NoteChanged(changed, static_cast<std::int16_t>(record));
    PutLittleEndian(bytes, 0, static_cast<std::uint16_t>(record), 2);
    return true;
}

// Whatever is read is cut to whole records, with at least the header: 130 bytes become 112, and no
// content becomes 56 zero bytes, a header that names no record.
std::vector<char> ProgressLog::ReadRecords() const {
    const std::string content = platform::system::ReadFileContent(m_file).value_or(std::string());
    std::vector<char> bytes(content.begin(), content.end());
    // A cut-off last record is not a record: the next one starts where it began.
    bytes.resize(std::max(bytes.size() / kRecordLength, size_t{1}) * kRecordLength, '\0');
    return bytes;
}

void ProgressLog::WriteAll(const std::vector<char>& bytes) const {
    // The check is optional, and an empty std::function would throw when called. It runs before
    // the file is touched, so a check that throws leaves the file as it was.
    if (m_check)
        m_check();
    // The menu may read the file at any moment: it sees the old file or the new one, never half of one.
    platform::system::WriteFileDurably(m_file, std::string_view(bytes.data(), bytes.size()));
}

void ProgressLog::NoteChanged(std::vector<std::int16_t>& changed, std::int16_t record) {
    // Taking the record out first moves it to the end without a duplicate: 2, 5, 7 with 5 changed
    // again becomes 2, 7, 5.
    std::erase(changed, record);
    changed.push_back(record);
    // One call adds at most one entry, so dropping the oldest is enough to come back to 27.
    if (changed.size() > kChangedCount)
        changed.erase(changed.begin());
}

} // namespace components
