/*
 * Turns one attempt's score into an update of a small binary file: the whole file is read, its
 * first two slots are changed in memory and all of it is written back. The byte helpers fix the
 * layout whatever the machine's own byte order, and the slot helpers build on them for Record.
 */
#include "components/toolmgr/ScoreLog.h"

#include "core/CodePage.h"
#include "platform/system/DurableFile.h"
#include "platform/system/FileContent.h"

#include <algorithm>
#include <bit>
#include <string>

namespace components {

namespace {

constexpr size_t kRecordLength = 10;
constexpr size_t kBestSlot = 1;
constexpr size_t kLastSlot = 2;

struct Slot {
    std::int16_t Score = 0;
    double Date = 0;
};

std::uint64_t GetLittleEndian(const std::string& bytes, size_t offset, size_t length) {
    std::uint64_t value = 0;
    for (size_t i = 0; i < length; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

void PutLittleEndian(std::string& bytes, size_t offset, std::uint64_t value, size_t length) {
    for (size_t i = 0; i < length; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Slots count from 1, so slot 2 starts at byte 10, with its score in bytes 10 and 11 and its date
// in bytes 12 to 19. The caller must have made the string long enough.
Slot GetSlot(const std::string& bytes, size_t slot) {
    const size_t offset = (slot - 1) * kRecordLength;
    return {static_cast<std::int16_t>(GetLittleEndian(bytes, offset, 2)),
            std::bit_cast<double>(GetLittleEndian(bytes, offset + 2, 8))};
}

void PutSlot(std::string& bytes, size_t slot, const Slot& value) {
    const size_t offset = (slot - 1) * kRecordLength;
    PutLittleEndian(bytes, offset, static_cast<std::uint16_t>(value.Score), 2);
    PutLittleEndian(bytes, offset + 2, std::bit_cast<std::uint64_t>(value.Date), 8);
}

} // namespace

ScoreLog::ScoreLog(std::filesystem::path folder, std::string_view key, StudentFolders::WriteCheck check)
    : m_file(std::move(folder) / core::EncodeCodePage(key, core::SystemCodePage())),
      m_check(std::move(check)) {}

ScoreLog::Kept ScoreLog::Record(std::int16_t score, double date) const {
    std::string bytes = platform::system::ReadFileContent(m_file).value_or(std::string());
    // A 25-byte file has 2 whole slots and is cut to 20 bytes; an absent or empty one has 0 and
    // grows to 20 zero bytes.
    const size_t slots = bytes.size() / kRecordLength;
    // A cut-off last record is not a record.
    bytes.resize(std::max(slots, kLastSlot) * kRecordLength, '\0');
    // Taken from the count before the resize: in a new file slot 1 is only filler, and a first
    // score of 0 would not beat its 0, so its date would never be stored.
    const bool hadBest = slots >= kBestSlot;
    const Slot best = GetSlot(bytes, kBestSlot);
    if (!hadBest || score > best.Score)
        PutSlot(bytes, kBestSlot, {score, date});
    PutSlot(bytes, kLastSlot, {score, date});
    if (m_check)
        m_check();
    platform::system::WriteFileDurably(m_file, bytes);
    return {GetSlot(bytes, kBestSlot).Score, score};
}

} // namespace components
