#pragma once

#include <filesystem>
#include <vector>

namespace platform::system {

// Where the program keeps what it writes and reads its settings from, as each system has it. Nothing goes to
// a temporary folder, the current drive or the program's folder (which may be read-only).
class KnownFolders {
public:
    // The user's own data of the program. Windows: the known folder of roaming application data
    // (SHGetKnownFolderPath, never an environment guess) + "Orvane\Zarvent". Linux:
    // $XDG_DATA_HOME/coursehost, else $HOME/.local/share/coursehost, else the home of the user's passwd
    // entry. Throws core::Error 76 naming what is missing when the system names no such folder.
    static std::filesystem::path UserData();
    // The learners' records on this machine: UserData() + "Students" on Windows, + "students" on Linux.
    static std::filesystem::path Students();
    // What the program writes for every user of the machine. Windows: the known folder of program data
    // + "Orvane\Zarvent". Linux: /var/lib/coursehost.
    static std::filesystem::path MachineData();
};

} // namespace platform::system
