/*
 * Loads an item's whole score file in one call and closes it again, creating an empty file first
 * when there is none, so that a first use gives no records instead of an error.
 */
#include "host/course_tree/ScoreFile.h"

#include "core/Error.h"
#include "host/course_tree/LittleEndian.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace host {

namespace {

constexpr int32_t kPathFileAccessError = 75;
// The length is read into a 16-bit value: from this size on it counts as 0.
constexpr size_t kLengthLimit = 32768;

core::Error AccessError() {
    return core::Error(kPathFileAccessError, "Path/File access error");
}

} // namespace

std::vector<ScoreRecord> ScoreFile::Read(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        // Append mode creates the file without cutting one that has appeared since the test.
        std::ofstream created(path, std::ios::binary | std::ios::app);
        if (!created) {
            throw AccessError();
        }
    }
    if (!std::filesystem::is_regular_file(path, error)) {
        throw AccessError();
    }
    // A failed size query also gives no scores.
    if (std::filesystem::file_size(path, error) >= kLengthLimit || error) {
        return {};
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw AccessError();
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::vector<ScoreRecord> records;
    // Whole records only: 25 bytes give the records at 0 and 10, and the last 5 bytes are dropped.
    for (size_t offset = 0; offset + ScoreRecord::kLength <= bytes.size(); offset += ScoreRecord::kLength) {
        records.push_back(ScoreRecord{ReadLittleInt16(bytes, offset), ReadLittleDouble(bytes, offset + 2)});
    }
    return records;
}

} // namespace host
