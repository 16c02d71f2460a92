/*
 * Builds the bytes of progress and score files for tests. Header and Add check and collect the
 * values and return the writer, so calls can be chained; Bytes then lays out one header and the
 * records in the order added, and Write puts them on disk. The score functions are static and use
 * nothing collected.
 */
#include "ProgressWriter.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace host::test {

namespace {

// Low byte first: -2 becomes 0xFFFE and is written as FE FF.
void PutInt16(std::string& bytes, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    bytes += static_cast<char>(bits & 0xFF);
    bytes += static_cast<char>(bits >> 8);
}

void PutDouble(std::string& bytes, double value) {
    uint64_t bits = 0;
    // The bits are copied unchanged and then shifted out from the lowest byte, so the file order
    // does not depend on the machine's own.
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) {
        bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
}

} // namespace

ProgressWriter& ProgressWriter::Header(int16_t lastRecord, std::vector<int16_t> changed) {
    // LastRecord and 27 numbers of two bytes make 56 bytes, the same as one record: 38 + 1 + 1 + 8
    // + 8.
    if (changed.size() > 27) {
        throw std::invalid_argument("at most 27 changed records");
    }
    m_lastRecord = lastRecord;
    m_changed = std::move(changed);
    return *this;
}

ProgressWriter& ProgressWriter::Add(Record record) {
    // A longer key would make the unsigned padding count in Bytes wrap round to a huge number.
    if (record.key.size() > 38) {
        throw std::invalid_argument("keys hold at most 38 bytes");
    }
    m_records.push_back(std::move(record));
    return *this;
}

std::string ProgressWriter::Bytes() const {
    std::string bytes;
    PutInt16(bytes, m_lastRecord);
    for (size_t i = 0; i < 27; ++i) {
        PutInt16(bytes, i < m_changed.size() ? m_changed[i] : int16_t{0});
    }
    for (const Record& record : m_records) {
        bytes += record.key;
        bytes.append(38 - record.key.size(), ' ');
        bytes += record.hasScores;
        bytes += record.scoresChanged;
        PutDouble(bytes, record.lastDate);
        PutDouble(bytes, record.totalSeconds);
    }
    return bytes;
}

void ProgressWriter::Write(const std::filesystem::path& file) const {
    WriteBytes(file, Bytes());
}

std::string ProgressWriter::ScoreBytes(const std::vector<std::pair<int16_t, double>>& scores) {
    std::string bytes;
    for (const auto& [score, dateTime] : scores) {
        PutInt16(bytes, score);
        PutDouble(bytes, dateTime);
    }
    return bytes;
}

void ProgressWriter::WriteScores(const std::filesystem::path& file,
                                 const std::vector<std::pair<int16_t, double>>& scores) {
    WriteBytes(file, ScoreBytes(scores));
}

void ProgressWriter::WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers opening
    // too.
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string ProgressWriter::ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

} // namespace host::test
