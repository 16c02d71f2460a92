#pragma once

#include "components/common/LearnerName.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace components {

// Where the learners' records live: one folder for each student, named after the student, under one root.
// The student records choose the student; the tool manager writes the chosen student's progress file there.
class StudentFolders {
public:
    static constexpr size_t kLongestName = LearnerName::kLongestName;

    // A seat's own folders, whose root is made when missing; or a lab's share, which only its administrator
    // makes: a seat that made a missing share anew would keep records on its own disk, where no other seat
    // finds them, while the lab's lock stays behind on the share.
    enum class Place { OwnSeat, LabShare };

    // What runs before each write of a learner's file and throws core::Error when it may not be written.
    using WriteCheck = std::function<void()>;

    explicit StudentFolders(std::filesystem::path root, Place place = Place::OwnSeat);

    // $COURSEHOST_STUDENTS, else $XDG_DATA_HOME/coursehost/students, else ~/.local/share/coursehost/students.
    static StudentFolders Default();
    // The students folder the seats of a lab share: $COURSEHOST_LAN_STUDENTS, else the one of Default(); a
    // lab's share either way.
    static StudentFolders Lan();
    // Lan() for the records of a lab, else Default().
    static StudentFolders Of(bool lanRecords);

    // A name that can be a folder of its own under the root on every system (LearnerName).
    static bool IsUsableName(std::string_view name) { return LearnerName::IsUsable(name); }

    const std::filesystem::path& Root() const { return m_root; }
    // The students that have a folder, sorted; folders with unusable names and links are passed over.
    std::vector<std::string> Names() const;
    // The student's folder, ending with the path separator. Throws core::Error 52 for an unusable name and
    // core::Error 75 when a link or a file stands in the folder's place, as it would lead outside the root.
    std::string FolderOf(std::string_view name) const;
    // The student's folder as a path, without the separator at the end; throws as FolderOf does.
    std::filesystem::path PathOf(std::string_view name) const;
    // Whether the root is a folder that can be reached now.
    bool Reachable() const;
    // "The students folder <root> cannot be reached." for a lab's share that cannot; nothing else.
    std::optional<std::string> Problem() const;
    // Creates the student's folder (and the root of a seat's own folders) when missing; throws core::Error 75
    // when it cannot, when a link or a file stands in its place, or when a lab's share cannot be reached.
    void Create(std::string_view name) const;
    // Throws core::Error 75 when the learner's files may not be written now: the lab's share cannot be
    // reached, or this seat no longer holds the learner (LearnerSeat), its lock file deleted or replaced.
    void CheckWrite(std::string_view name) const;
    // CheckWrite of that learner, for the writers of the learner's files.
    WriteCheck WriteCheckOf(std::string name) const;
    // Adds a new student: creates the folder only when no folder of that name exists, in one step of the
    // file system, so that of two seats adding the same name at once exactly one succeeds. False when the
    // folder exists; throws core::Error 52 for an unusable name and 75 when the folder cannot be made.
    // Folders are made to survive a power cut, as the files in them are written.
    bool Add(std::string_view name) const;

private:
    void MakeRoot() const;
    void RequireShare() const;

    std::filesystem::path m_root;
    Place m_place;
};

} // namespace components
