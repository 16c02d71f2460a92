#pragma once

#include "platform/fake/FakePlatform.h"
#include "tests/scenarios/Scenario.h"
#include "tests/scenarios/ScenarioEnvironment.h"
#include "tests/support/ComponentScript.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace host {

// Runs the real host as the program does, from Main through the event loop to the course manager's clean-up,
// on the fake platform with the scenario's files, components and answers, and plays the learner's actions: an
// action of the event loop when the host is idle, a "during" action when the host waits for events while that
// window shows.
class ScenarioRunner {
public:
    ScenarioRunner(const Scenario& scenario, std::filesystem::path root);

    // The transcript; Failed() tells whether the run went wrong (an action never run, the host stuck in a
    // wait or an error that escaped the host).
    std::vector<std::string> Run();
    bool Failed() const { return m_failed; }

private:
    struct Answer {
        platform::MessageAnswer answer;
        std::string creates;
    };

    void PrepareFolder();
    void ApplySetup(const Scenario::Setup& setup);
    void ApplyComponentSetup(const ScenarioLine& line);
    void RunProgram();
    // After a failed run: no more actions, and the course manager's clean-up as far as it goes.
    void Abandon();
    void OnIdle(platform::fake::FakePlatform::IdleSource source);
    void Perform(const Scenario::Action& action);
    void PerformCallback(const ScenarioLine& line, size_t first);
    void AnswerBox();
    void Note(const std::string& text);
    void NoteNumberFormat(const char* when);
    void Fail(const std::string& why);

    std::string Expand(const std::string& word) const;
    std::filesystem::path InRoot(const std::string& relative) const;
    ComponentCallback CallbackOf(const ScenarioLine& line, size_t first) const;
    // The surface of that name is visible, or for "movie" the video control plays.
    bool IsDuring(const std::string& condition) const;

    const Scenario& m_scenario;
    std::filesystem::path m_root;
    platform::fake::FakePlatform m_ui;
    ComponentScript m_script{m_ui.Log()};
    ScenarioEnvironment m_environment{m_ui, m_root};
    std::deque<Answer> m_answers;
    size_t m_next = 0;
    int m_idleWaits = 0;
    bool m_everything = false;
    bool m_videoNotReady = false;
    bool m_notedRunning = false;
    bool m_failed = false;
};

} // namespace host
