#include "components/common/StudentFolders.h"

#include "components/common/CourseFolder.h"
#include "core/Error.h"
#include "platform/system/DurableFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace components {

namespace {

constexpr std::int32_t kPathFileAccessError = 75;

std::filesystem::path DataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
        return data;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "/tmp") / ".local" / "share";
}

} // namespace

StudentFolders::StudentFolders(std::filesystem::path root) : m_root(std::move(root)) {}

StudentFolders StudentFolders::Default() {
    if (const char* students = std::getenv("COURSEHOST_STUDENTS"); students != nullptr && *students != '\0')
        return StudentFolders(std::filesystem::absolute(students));
    return StudentFolders(DataFolder() / "coursehost" / "students");
}

StudentFolders StudentFolders::Lan() {
    if (const char* shared = std::getenv("COURSEHOST_LAN_STUDENTS"); shared != nullptr && *shared != '\0')
        return StudentFolders(std::filesystem::absolute(shared));
    return Default();
}

StudentFolders StudentFolders::Of(bool lanRecords) {
    return lanRecords ? Lan() : Default();
}

bool StudentFolders::IsUsableName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || name.front() == '.')
        return false;
    return std::ranges::none_of(name, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

std::vector<std::string> StudentFolders::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_root, error)) {
        std::error_code kindError;
        const std::string name = entry.path().filename().string();
        // The entry itself: a link to a folder elsewhere would put the learner's files outside the root.
        if (entry.symlink_status(kindError).type() == std::filesystem::file_type::directory &&
            IsUsableName(name))
            names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

std::string StudentFolders::FolderOf(std::string_view name) const {
    return CourseFolder::WithSeparator(PathOf(name));
}

void StudentFolders::Create(std::string_view name) const {
    const std::filesystem::path folder = PathOf(name);
    MakeRoot();
    platform::system::CreateFolderDurably(folder);
}

bool StudentFolders::Add(std::string_view name) const {
    const std::filesystem::path folder = PathOf(name);
    MakeRoot();
    return platform::system::CreateFolderDurably(folder);
}

void StudentFolders::MakeRoot() const {
    std::error_code error;
    std::filesystem::create_directories(m_root, error);
    if (error)
        throw core::Error(kPathFileAccessError,
                          "Path/File access error: " + m_root.string() + ": " + error.message());
}

std::filesystem::path StudentFolders::PathOf(std::string_view name) const {
    // The name becomes a folder: one that could climb out of the root or name another file is refused.
    if (!IsUsableName(name))
        throw core::Error(core::ErrorNumber::kBadFileName,
                          "Bad file name or number: the student name \"" + std::string(name) + "\"");
    std::filesystem::path folder = m_root / std::string(name);
    std::error_code error;
    const auto type = std::filesystem::symlink_status(folder, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::directory)
        throw core::Error(kPathFileAccessError, "Path/File access error: the student folder " +
                                                    folder.string() +
                                                    " is a link or a file, not a folder of its own");
    return folder;
}

} // namespace components
