/*
 * Maps student names to folders under one root and guards what is made or written there. Names
 * pass through PathOf, so a refused one throws before anything is created. The Place decides the
 * rest: a seat's own root is made on demand and CheckWrite lets its writes through, while a lab's
 * share must already be reachable and its writes also need this seat's hold on the learner.
 */
#include "components/common/StudentFolders.h"

#include "components/common/CourseFolder.h"
#include "components/common/LearnerSeat.h"
#include "core/Error.h"
#include "platform/system/DurableFile.h"
#include "platform/system/KnownFolders.h"
#include "platform/system/Settings.h"
#include "platform/system/Utf8Path.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace components {

namespace {

constexpr std::int32_t kPathFileAccessError = 75;

} // namespace

StudentFolders::StudentFolders(std::filesystem::path root, Place place)
    : m_root(std::move(root)), m_place(place) {}

StudentFolders StudentFolders::Default() {
    if (const auto students = platform::system::Settings::Process().Value("StudentsFolder"))
        return StudentFolders(std::filesystem::absolute(platform::system::PathFromUtf8(*students)));
    return StudentFolders(platform::system::KnownFolders::Students());
}

StudentFolders StudentFolders::Lan() {
    if (const auto shared = platform::system::Settings::Process().Value("LanStudentsFolder"))
        return StudentFolders(std::filesystem::absolute(platform::system::PathFromUtf8(*shared)),
                              Place::LabShare);
    // Even on the same root as Default(), the share's rules apply: the root is not created, and
    // writes are checked against the lock.
    return StudentFolders(Default().Root(), Place::LabShare);
}

StudentFolders StudentFolders::Of(bool lanRecords) {
    return lanRecords ? Lan() : Default();
}

std::vector<std::string> StudentFolders::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a root that is missing or cannot be opened gives an empty list instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_root, error)) {
        std::error_code kindError;
        const std::string name = platform::system::Utf8FromPath(entry.path().filename());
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
    // The result is dropped because a folder that already exists is fine here; Add makes the same
    // call and returns it, which is how its caller learns that the name was taken.
    platform::system::CreateFolderDurably(folder);
}

bool StudentFolders::Add(std::string_view name) const {
    const std::filesystem::path folder = PathOf(name);
    MakeRoot();
    return platform::system::CreateFolderDurably(folder);
}

bool StudentFolders::Reachable() const {
    std::error_code error;
    return std::filesystem::is_directory(m_root, error);
}

void StudentFolders::CheckWrite(std::string_view name) const {
    if (m_place == Place::OwnSeat)
        return;
    // This comes before the look at the lock, so that a lost connection is reported as an
    // unreachable share and not as a lock that was deleted or replaced.
    RequireShare();
    const std::string learner(name);
    if (!LearnerSeat::IsHeldHere(*this, learner))
        throw core::Error(kPathFileAccessError, learner + " is no longer held by this seat: the lock file " +
                                                    FolderOf(name) + LearnerSeat::kLockFile +
                                                    " was deleted or replaced. Nothing more is written for " +
                                                    learner + " here; choose " + learner +
                                                    " again to go on.");
}

StudentFolders::WriteCheck StudentFolders::WriteCheckOf(std::string name) const {
    // The check holds its own copies of this object and the name, so it stays valid after both are
    // gone.
    return [folders = *this, name = std::move(name)] { folders.CheckWrite(name); };
}

std::optional<std::string> StudentFolders::Problem() const {
    if (m_place == Place::OwnSeat || Reachable())
        return std::nullopt;
    return "The students folder " + platform::system::Utf8FromPath(m_root) + " cannot be reached.";
}

void StudentFolders::RequireShare() const {
    // Problem() is empty for a seat's own folders, so this throws only for a share that cannot be
    // reached.
    if (std::optional<std::string> problem = Problem())
        throw core::Error(kPathFileAccessError, *problem);
}

void StudentFolders::MakeRoot() const {
    if (m_place == Place::LabShare) {
        RequireShare();
        return;
    }
    std::error_code error;
    // A root that already exists sets no error, so this can run before each Create and Add.
    std::filesystem::create_directories(m_root, error);
    if (error)
        throw core::Error(kPathFileAccessError,
                          "Path/File access error: " + platform::system::Utf8FromPath(m_root) + ": " +
                              error.message());
}

std::filesystem::path StudentFolders::PathOf(std::string_view name) const {
    // The name becomes a folder: one that could climb out of the root or name another file is refused.
    if (!IsUsableName(name))
        throw core::Error(core::ErrorNumber::kBadFileName,
                          "Bad file name or number: the student name \"" + std::string(name) + "\"");
    std::filesystem::path folder = m_root / platform::system::PathFromUtf8(name);
    std::error_code error;
    // The status is that of the entry itself, not of a link's target, so a link to a directory has
    // the type of a link and is refused below.
    const auto type = std::filesystem::symlink_status(folder, error).type();
    // A missing folder can also set the error, so the type is what tells the cases apart: missing
    // is accepted, since Create and Add start from it, while a status that could not be read is
    // refused.
    if (error && type != std::filesystem::file_type::not_found)
        throw core::Error(kPathFileAccessError, "Path/File access error: the student folder " +
                                                    platform::system::Utf8FromPath(folder) +
                                                    " cannot be reached: " + error.message());
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::directory)
        throw core::Error(kPathFileAccessError, "Path/File access error: the student folder " +
                                                    platform::system::Utf8FromPath(folder) +
                                                    " is a link or a file, not a folder of its own");
    return folder;
}

} // namespace components
