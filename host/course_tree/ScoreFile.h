#pragma once

#include "host/course_tree/ScoreRecord.h"

#include <filesystem>
#include <vector>

namespace host {

// The score file of one item: 10-byte records, record n being score slot n. Its length is taken as a 16-bit
// value, so a file of 32768 bytes or more holds no scores.
class ScoreFile {
public:
    // Opens the file for random access (a missing file is created empty) and reads its whole records.
    // Raises Error 75 when it cannot be opened.
    static std::vector<ScoreRecord> Read(const std::filesystem::path& path);
};

} // namespace host
