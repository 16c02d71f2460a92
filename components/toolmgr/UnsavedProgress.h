#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace components {

// Time spent in tools that could not be written to its progress file yet (a share that went away, a full
// disk), kept per file for the next write to that file, which adds it then: a failed write is retried, not
// lost. The tool manager's library keeps one for all its lessons, so that even a lesson's last tool gets
// its time written with the next lesson's first.
class UnsavedProgress {
public:
    struct Time {
        std::string Key;
        double Seconds = 0;
        double Date = 0;
        friend bool operator==(const Time&, const Time&) = default;
    };

    // Adds times, oldest first, to those kept for the file.
    void Keep(const std::filesystem::path& file, std::vector<Time> times);
    // The times kept for the file, oldest first; none are kept afterwards.
    std::vector<Time> Take(const std::filesystem::path& file);

private:
    std::map<std::filesystem::path, std::vector<Time>> m_times;
};

} // namespace components
