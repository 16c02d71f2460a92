#pragma once

#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace platform::system {

inline std::string Content(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

class DurableFileTest : public testing::Test {
protected:
    TemporaryFolder m_folder;
    std::filesystem::path m_file = m_folder / "notes.txt";
};

struct FailureCase {
    const char* name;
    // Sets the scene and gives the file to write.
    std::function<std::filesystem::path(const TemporaryFolder&)> prepare;
    // What holds while the file is written (a full disk), kept alive for that time; empty for nothing.
    std::function<std::shared_ptr<const void>()> during;
};

// Instantiated with the cases of every system beside the test, and with those of one system beside theirs.
class DurableFileFailureTest : public testing::TestWithParam<FailureCase> {};

inline std::string FailureCaseName(const testing::TestParamInfo<FailureCase>& info) {
    return info.param.name;
}

} // namespace platform::system
