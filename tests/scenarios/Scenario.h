#pragma once

#include "tests/scenarios/ScenarioLine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host {

// A scenario file read into its two parts: the set-up lines before "start" and the learner's actions after
// it. README.md in this folder describes the format.
class Scenario {
public:
    struct Setup {
        ScenarioLine line;
        // The text of a "file <path> <<END" block.
        std::string content;
    };
    struct Action {
        ScenarioLine line;
        // What must hold for the action to run, from "during <surface>" (that window is visible) or "during
        // movie" (a movie plays); empty for an action of the program's idle event loop.
        std::string during;
        // Index of the action's first word in line.
        size_t first = 0;
    };

    static Scenario Read(const std::filesystem::path& file);

    const std::vector<Setup>& SetupLines() const { return m_setup; }
    const std::vector<Action>& Actions() const { return m_actions; }

private:
    std::vector<Setup> m_setup;
    std::vector<Action> m_actions;
};

} // namespace host
