/*
 * Takes a learner's lock file for this seat and tells whether this seat has it. Take and
 * IsHeldHere both name the seat through ThisSeat and build the same file path, and must go on
 * agreeing for a lock taken by the one to be recognised by the other.
 */
#include "components/common/LearnerSeat.h"

#include "platform/system/Settings.h"

#include <filesystem>

namespace components {

platform::system::LockHolder LearnerSeat::ThisSeat() {
    platform::system::LockHolder seat = platform::system::ThisProcess();
    // Seats that share one machine (a terminal server) are told apart by a name of their own.
    if (auto name = platform::system::Settings::Process().Value("Seat"))
        seat.HostName = std::move(*name);
    return seat;
}

std::variant<LearnerSeat, std::string> LearnerSeat::Take(const StudentFolders& folders,
                                                         const std::string& name) {
    const std::filesystem::path file = folders.PathOf(name) / kLockFile;
    auto taken = platform::system::FileLock::Take(file, ThisSeat());
    // A LockHolder in the result means the lock was refused and says who has it; otherwise the
    // lock moves into the new object.
    if (auto* holder = std::get_if<platform::system::LockHolder>(&taken))
        return HeldElsewhere(name, holder->HostName);
    return LearnerSeat(name, std::move(std::get<platform::system::FileLock>(taken)));
}

bool LearnerSeat::IsHeldHere(const StudentFolders& folders, const std::string& name) {
    const std::filesystem::path file = folders.PathOf(name) / kLockFile;
    return platform::system::FileLock::IsHeldBy(file, ThisSeat());
}

std::string LearnerSeat::HeldElsewhere(std::string_view name, std::string_view seat) {
    return std::string(name) + " is learning at " + (seat.empty() ? "another seat" : std::string(seat)) +
           " now.";
}

} // namespace components
