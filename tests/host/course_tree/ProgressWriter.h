#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace host::test {

// Writes progress and score files byte by byte, independently of the code that reads them, so that the tests
// fix the layout rather than echo the reader.
class ProgressWriter {
public:
    struct Record {
        std::string key; // single-byte text, padded here to 38 blanks
        char hasScores = ' ';
        char scoresChanged = ' ';
        double lastDate = 0.0;
        double totalSeconds = 0.0;
    };

    ProgressWriter& Header(int16_t lastRecord, std::vector<int16_t> changed = {});
    // Records are numbered from 2 in the order they are added.
    ProgressWriter& Add(Record record);
    std::string Bytes() const;
    void Write(const std::filesystem::path& file) const;

    static std::string ScoreBytes(const std::vector<std::pair<int16_t, double>>& scores);
    static void WriteScores(const std::filesystem::path& file,
                            const std::vector<std::pair<int16_t, double>>& scores);
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
    static std::string ReadBytes(const std::filesystem::path& file);

private:
    int16_t m_lastRecord = 0;
    std::vector<int16_t> m_changed;
    std::vector<Record> m_records;
};

} // namespace host::test
