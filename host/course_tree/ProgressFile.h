#pragma once

#include "host/course_tree/ProgressHeader.h"
#include "host/course_tree/ProgressRecord.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace host {

// The learner's progress file, a random-access file of 56-byte records numbered from 1, open for the length
// of one operation. The whole file is read once when it is opened; writes go straight to the file. Record
// numbers outside 1 to RecordCount() raise Error 63, so nothing is read or written outside the file.
class ProgressFile {
public:
    enum class Mode { Read, ReadWrite };

    // Read: a missing file raises Error 53. ReadWrite: a missing file is created empty. A file that cannot be
    // opened raises Error 75.
    ProgressFile(std::filesystem::path path, Mode mode);

    size_t Length() const { return m_bytes.size(); }
    // Whole records only; a partial last record does not count.
    int32_t RecordCount() const;

    // Raises Error 62 when the file is shorter than one record.
    ProgressHeader ReadHeader() const;
    ProgressRecord ReadRecord(int32_t recordNumber) const;
    void WriteRecord(int32_t recordNumber, const ProgressRecord& record);

    static ProgressHeader DecodeHeader(std::span<const char> bytes);
    static ProgressRecord DecodeRecord(std::span<const char> bytes);
    static std::vector<char> EncodeRecord(const ProgressRecord& record);

private:
    std::span<const char> RecordBytes(int32_t recordNumber) const;
    void CheckRecordNumber(int32_t recordNumber) const;

    std::filesystem::path m_path;
    Mode m_mode;
    std::string m_bytes;
};

} // namespace host
