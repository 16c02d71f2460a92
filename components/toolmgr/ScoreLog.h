#pragma once

#include "components/common/StudentFolders.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace components {

// The score file of a scored tool, beside the learner's progress file and named after the tool's id: 10-byte
// records, record n being score slot n, each a 16-bit score and its date (an IEEE double), little-endian,
// as the main menu reads them. A quiz keeps two slots:
// - slot 1: the best score so far and the date it was first reached (a retry with a lower or equal score
//   leaves it as it is);
// - slot 2: the score of the last attempt and its date.
// Slots after them, written by some other tool, are kept.
class ScoreLog {
public:
    struct Kept {
        std::int16_t Best = 0;
        std::int16_t Last = 0;
    };

    // check runs before the write (StudentFolders::CheckWrite).
    ScoreLog(std::filesystem::path folder, std::string_view key, StudentFolders::WriteCheck check = {});

    // Takes an attempt's score; answers what the file keeps now. Throws core::Error 75 when the file cannot
    // be written or the check refuses it; it then stays as it was.
    Kept Record(std::int16_t score, double date) const;

private:
    std::filesystem::path m_file;
    StudentFolders::WriteCheck m_check;
};

} // namespace components
