// Progress and score files: random files go through the merge and then the update of a small course. Nothing
// may crash, no file may appear in the progress folder but score files named by the course's keys, the score
// files keep their bytes, and the progress file keeps its length and changes only where a "Y" in a score mark
// became a blank.
//
// Input: one byte k (taken modulo 5), then k score files, each a key index byte, a 16-bit little-endian
// length and that many bytes (cut short at the end of the input); the rest is the progress file.
#include "host/course_tree/CourseListBuilder.h"
#include "host/course_tree/MenuList.h"
#include "host/course_tree/ProgressData.h"
#include "tests/support/TemporaryFolder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 7> kCourse = {
    "1.1 = Unit one | 65536",
    "1.1.1.1 = Lesson one | 65537",
    "1.1.1.1.1.1 = Listen | 65537 | 1 | L",
    "1.1.1.1.2.1 = Speak | 65537 | 2 | S",
    "1.2 = Unit two | 131072",
    "1.2.1.1 = Lesson two | 131073",
    "1.2.1.1.1.1 = Ask | 131073 | 1 | A",
};
constexpr std::array<std::string_view, 5> kScoreKeys = {"1.1.1.1.1", "1.1.1.1.2", "1.2.1.1.1", "1.1.1.1",
                                                        "1.2"};
constexpr size_t kRecordLength = 56;
constexpr size_t kScoresChangedOffset = 39;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path Folder() {
    static const TemporaryFolder folder;
    return folder / "work";
}

struct Input {
    std::map<std::string, std::string> scoreFiles;
    std::string progress;
};

Input Split(std::string_view data) {
    Input input;
    if (data.empty()) {
        return input;
    }
    const size_t count = static_cast<unsigned char>(data[0]) % 5;
    data.remove_prefix(1);
    for (size_t i = 0; i < count && data.size() >= 3; ++i) {
        const std::string key(kScoreKeys[static_cast<unsigned char>(data[0]) % kScoreKeys.size()]);
        const size_t length = static_cast<unsigned char>(data[1]) |
                              static_cast<size_t>(static_cast<unsigned char>(data[2])) << 8;
        data.remove_prefix(3);
        const std::string_view bytes = data.substr(0, length);
        input.scoreFiles[key] = std::string(bytes);
        data.remove_prefix(bytes.size());
    }
    input.progress = std::string(data);
    return input;
}

host::MenuList& Course() {
    static host::MenuList list;
    static const bool built = [] {
        std::vector<core::Variant> entries;
        for (const std::string_view entry : kCourse) {
            entries.push_back(core::Variant::Text(std::string(entry)));
        }
        host::CourseListBuilder builder(list, [](std::string_view) { std::abort(); });
        return builder.BuildMenuList(core::Variant::Array(1, std::move(entries)));
    }();
    Check(built);
    return list;
}

void CheckProgressFile(const std::string& before, const std::string& after) {
    Check(before.size() == after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) {
            Check(i % kRecordLength == kScoresChangedOffset && before[i] == 'Y' && after[i] == ' ');
        }
    }
}

void CheckFolder(const Input& input, const host::MenuList& list) {
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
        const std::string name = entry.path().filename().string();
        Check(entry.is_regular_file());
        if (name == "Progress.dat") {
            continue;
        }
        Check(list.Find(name) != nullptr);
        const auto written = input.scoreFiles.find(name);
        Check(written == input.scoreFiles.end() ? fs::file_size(entry.path()) == 0
                                                : ReadFile(entry.path()) == written->second);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input input = Split(std::string_view(reinterpret_cast<const char*>(data), size));
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    const fs::path progressFile = Folder() / "Progress.dat";
    WriteFile(progressFile, input.progress);
    for (const auto& [key, bytes] : input.scoreFiles) {
        WriteFile(Folder() / key, bytes);
    }

    host::MenuList& list = Course();
    host::ProgressData progress([](const core::Error&) {});
    progress.MergeProgressData(progressFile.string(), list);
    progress.UpdateProgressData(progressFile.string(), list);
    progress.UpdateProgressData(progressFile.string(), list);

    CheckProgressFile(input.progress, ReadFile(progressFile));
    CheckFolder(input, list);
    return 0;
}
