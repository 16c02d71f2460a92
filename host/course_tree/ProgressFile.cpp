/*
 * Keeps a progress file as one block of bytes in memory and cuts 56-byte records out of it by
 * number. Reads check the number, take a view of the block and decode it at fixed offsets, without
 * going back to the disk. A write encodes the record, puts it in the file first and then in the
 * block, so later reads through the same object see it. Records are replaced in place; the file
 * does not grow after it is opened.
 */
#include "host/course_tree/ProgressFile.h"

#include "core/Error.h"
#include "host/course_tree/LittleEndian.h"
#include "platform/system/FileContent.h"
#include "platform/system/Utf8Path.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace host {

namespace {

constexpr int32_t kBadRecordNumber = 63;
constexpr int32_t kPathFileAccessError = 75;

// Only builds the error; the caller throws it.
core::Error AccessError(const std::filesystem::path& path, std::string_view doing, std::string_view reason) {
    return core::Error(kPathFileAccessError, "Path/File access error: cannot " + std::string(doing) + " " +
                                                 platform::system::Utf8FromPath(path) + ": " +
                                                 std::string(reason));
}

// The lookup does not throw; if it fails, the file is treated as missing. Append mode then opens a
// file that does exist without emptying it.
void CreateIfMissing(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        return;
    }
    std::ofstream created(path, std::ios::binary | std::ios::app);
    if (!created) {
        throw AccessError(path, "create", std::strerror(errno));
    }
}

} // namespace

ProgressFile::ProgressFile(std::filesystem::path path, Mode mode) : m_path(std::move(path)), m_mode(mode) {
    if (mode == Mode::ReadWrite) {
        CreateIfMissing(m_path);
    }
    // Read after the creation step, so a new file in ReadWrite mode gives empty content instead of
    // a missing-file error.
    std::optional<std::string> content = platform::system::ReadFileContent(m_path);
    if (!content) {
        throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
    }
    m_bytes = std::move(*content);
}

// The division drops a partial record: 120 bytes give 2 records with 8 bytes left over, and 30
// bytes give 0 although Length() is 30.
int32_t ProgressFile::RecordCount() const {
    return static_cast<int32_t>(m_bytes.size() / ProgressRecord::kLength);
}

void ProgressFile::CheckRecordNumber(int32_t recordNumber) const {
    if (recordNumber < 1 || recordNumber > RecordCount()) {
        throw core::Error(kBadRecordNumber, "Bad record number");
    }
}

// Record 1 starts at byte 0 and record 3 at byte 112. The view points into m_bytes and must not
// outlive it; the readers decode it at once.
std::span<const char> ProgressFile::RecordBytes(int32_t recordNumber) const {
    CheckRecordNumber(recordNumber);
    const size_t offset = static_cast<size_t>(recordNumber - 1) * ProgressRecord::kLength;
    return std::span<const char>(m_bytes).subspan(offset, ProgressRecord::kLength);
}

ProgressHeader ProgressFile::ReadHeader() const {
    // Tested before RecordBytes, so that a short file is reported as input past the end, not as a
    // bad record number.
    if (RecordCount() < 1) {
        throw core::Error::Standard(core::ErrorNumber::kInputPastEnd);
    }
    return DecodeHeader(RecordBytes(1));
}

ProgressRecord ProgressFile::ReadRecord(int32_t recordNumber) const {
    return DecodeRecord(RecordBytes(recordNumber));
}

void ProgressFile::WriteRecord(int32_t recordNumber, const ProgressRecord& record) {
    CheckRecordNumber(recordNumber);
    if (m_mode != Mode::ReadWrite) {
        throw AccessError(m_path, "write", "it is open for reading only");
    }
    const std::vector<char> bytes = EncodeRecord(record);
    const size_t offset = static_cast<size_t>(recordNumber - 1) * ProgressRecord::kLength;
    // Opening for both reading and writing keeps the existing content; output alone would empty
    // the file.
    std::fstream stream(m_path, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(static_cast<std::streamoff>(offset));
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the test, so that a failure to write buffered bytes is noticed too. Stream
    // failures persist, so this one test also covers opening and seeking.
    stream.flush();
    if (!stream) {
        throw AccessError(m_path, "write", std::strerror(errno));
    }
    // Copied last: if the write fails, the block in memory keeps the old record.
    std::memcpy(m_bytes.data() + offset, bytes.data(), bytes.size());
}

ProgressHeader ProgressFile::DecodeHeader(std::span<const char> bytes) {
    ProgressHeader header;
    header.LastRecord = ReadLittleInt16(bytes, 0);
    for (size_t i = 0; i < ProgressHeader::kChangedCount; ++i) {
        // The last entry, i = 26, is read from bytes 54 and 55, which ends the 56-byte record. The
        // caller must pass at least that many bytes.
        header.Changed[i] = ReadLittleInt16(bytes, 2 + 2 * i);
    }
    return header;
}

// The key fills bytes 0 to 37, the marks 38 and 39, the date 40 to 47 and the seconds 48 to 55.
// EncodeRecord uses the same offsets, and the two must change together.
ProgressRecord ProgressFile::DecodeRecord(std::span<const char> bytes) {
    ProgressRecord record;
    std::memcpy(record.KeyBytes.data(), bytes.data(), ProgressRecord::kKeyLength);
    record.HasScores = bytes[38];
    record.ScoresChanged = bytes[39];
    record.LastDate = ReadLittleDouble(bytes, 40);
    record.TotalSeconds = ReadLittleDouble(bytes, 48);
    return record;
}

std::vector<char> ProgressFile::EncodeRecord(const ProgressRecord& record) {
    std::vector<char> bytes(ProgressRecord::kLength);
    // The key goes back as its raw bytes, blanks included, so rewriting a record does not pass it
    // through a code page.
    std::memcpy(bytes.data(), record.KeyBytes.data(), ProgressRecord::kKeyLength);
    bytes[38] = record.HasScores;
    bytes[39] = record.ScoresChanged;
    WriteLittleDouble(bytes, 40, record.LastDate);
    WriteLittleDouble(bytes, 48, record.TotalSeconds);
    return bytes;
}

} // namespace host
