// Writes the seed corpus of fuzz_progress (input layout in fuzz_progress.cpp) into the folder it is given.
#include "ProgressWriter.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using host::test::ProgressWriter;

// Indexes into the fuzzer's score-file keys: "1.1.1.1.1", "1.1.1.1.2", "1.2.1.1.1", "1.1.1.1", "1.2".
struct ScoreFile {
    // The fuzzer takes this modulo the five keys, so 0 to 4 select a key directly and 5 would wrap
    // round to the first. If two files in one seed share an index, the later one replaces the
    // earlier.
    unsigned char keyIndex;
    std::string bytes;
};

// Packs the files in the order the fuzzer's Split takes them apart. Keep to at most four score
// files: the count is read modulo 5, so five would read as none and their bytes would end up in
// the progress file.
std::string Seed(const std::vector<ScoreFile>& scoreFiles, const std::string& progress) {
    std::string data(1, static_cast<char>(scoreFiles.size()));
    for (const ScoreFile& file : scoreFiles) {
        data += static_cast<char>(file.keyIndex);
        // The length goes low byte first, so 300 bytes are written as 0x2C, 0x01. Two bytes hold
        // at most 65535; a longer file would have its excess read as the next entry.
        data += static_cast<char>(file.bytes.size() & 0xFF);
        data += static_cast<char>(file.bytes.size() >> 8);
        data += file.bytes;
    }
    // The progress bytes carry no length of their own and run to the end of the input, so they
    // must come last.
    return data + progress;
}

// Both marks default to blank and the two numbers are fixed, so records differ only in key and
// marks.
ProgressWriter::Record Record(std::string key, char hasScores = ' ', char scoresChanged = ' ') {
    return {std::move(key), hasScores, scoresChanged, 36526.5, 90.0};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_progress_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::string scores = ProgressWriter::ScoreBytes({{80, 1.0}, {90, 2.0}});
    // Each name becomes a file name in the folder, so it must be unique.
    const std::vector<std::pair<std::string, std::string>> seeds = {
        {"empty", Seed({}, "")},
        {"short-header", Seed({}, ProgressWriter().Header(2).Bytes().substr(0, 10))},
        {"one-record", Seed({}, ProgressWriter().Header(2, {2}).Add(Record("1.1.1.1.1")).Bytes())},
        {"scores-changed", Seed({{0, scores + "xyz"}}, ProgressWriter()
                                                           .Header(2, {2, 3})
                                                           .Add(Record("1.1.1.1.1", 'Y', 'Y'))
                                                           .Add(Record("1.1.1.1.2", 'Y', ' '))
                                                           .Bytes())},
        {"outside",
         Seed({}, ProgressWriter().Header(-3, {99, -1, 2, 1}).Add(Record("1.2.1.1.1", 'Y', 'Y')).Bytes() +
                      "part")},
        {"unit-and-lesson", Seed({{3, scores}, {4, ""}}, ProgressWriter()
                                                             .Header(3, {2, 3})
                                                             .Add(Record("1.1.1.1", 'Y', 'Y'))
                                                             .Add(Record("1.2", 'Y', 'Y'))
                                                             .Bytes())},
        {"unknown-key", Seed({}, ProgressWriter()
                                     .Header(2, {2, 3})
                                     .Add(Record("9.9.9.9.9", 'Y', 'Y'))
                                     .Add(Record("1.1.1.1.2", 'y', 'Y'))
                                     .Bytes())},
    };
    for (const auto& [name, bytes] : seeds) {
        ProgressWriter::WriteBytes(folder / name, bytes);
    }
    return 0;
}
