#pragma once

#include <set>
#include <string>
#include <vector>

namespace host {

// Picks from the fake platform's log what a scenario transcript shows: message boxes, every call into an
// outside component, calls back into the course manager, the main window's calls, windows created, shown,
// hidden, enabled, disabled and destroyed, pointer changes, the movies, the trees' nodes and selection, label
// texts, every event from outside, and the driver's notes. Layout and style calls of the controls and the
// ProcessEvents lines are left out unless the scenario asks for everything.
class TranscriptFilter {
public:
    explicit TranscriptFilter(bool everything) : m_everything(everything) {}

    std::vector<std::string> Select(const std::vector<std::string>& lines);

private:
    bool Keep(const std::string& line);

    bool m_everything;
    std::set<std::string> m_surfaces;
};

} // namespace host
