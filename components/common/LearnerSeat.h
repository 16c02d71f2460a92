#pragma once

#include "components/common/StudentFolders.h"
#include "platform/system/FileLock.h"

#include <string>
#include <string_view>
#include <variant>

namespace components {

// A learner held by this seat of a lab while the course runs: a lock on the file "Seat.lock" in the
// learner's folder, which names the seat and its process, so that a seat refused the learner can say where
// the learner is. The lock goes with the object or with the process; a seat that died leaves no learner
// stuck.
class LearnerSeat {
public:
    static constexpr const char* kLockFile = "Seat.lock";

    // This seat as the lock file names it: $COURSEHOST_SEAT, else the host name; and the process id.
    static platform::system::LockHolder ThisSeat();

    // Holds the learner, whose folder must exist. When another seat holds it: the words that say so.
    // Throws core::Error 52 for an unusable name and 75 when the lock file cannot be used.
    static std::variant<LearnerSeat, std::string> Take(const StudentFolders& folders,
                                                       const std::string& name);

    // "Anna is learning at lab-pc-12 now."; a seat that has not written its name yet is "another seat".
    static std::string HeldElsewhere(std::string_view name, std::string_view seat);

    // Whether this seat holds the learner now: the folder's lock file is locked and names this seat.
    // Answers for the lock of any part of the program, as each component of it writes the learner's files.
    static bool IsHeldHere(const StudentFolders& folders, const std::string& name);

    const std::string& Learner() const { return m_learner; }
    // False once the folder's lock file was deleted or replaced (with the folder, perhaps), so that another
    // seat may have taken the learner meanwhile.
    bool StillHeld() const { return m_lock.StillInPlace(); }

private:
    LearnerSeat(std::string learner, platform::system::FileLock lock)
        : m_learner(std::move(learner)), m_lock(std::move(lock)) {}

    std::string m_learner;
    platform::system::FileLock m_lock;
};

} // namespace components
