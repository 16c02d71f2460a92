/*
 * Plays a scenario against the host on a fake desktop and returns the transcript of what happened.
 * Run prepares the folder, applies the set-up lines, installs the hooks and starts the program;
 * from then on the fake's idle calls drive OnIdle, which posts one action at a time for Perform.
 * The log in m_ui collects calls, notes and failures together. A failure of the run is noted there
 * and marks m_failed, while a bad set-up line throws out of Run.
 */
#include "tests/scenarios/ScenarioRunner.h"

#include "core/NumberFormat.h"
#include "host/course/CCourseMgr.h"
#include "host/mainwindow/frmMDIMain.h"
#include "host/startup/modMain.h"
#include "platform/fake/LogText.h"
#include "tests/scenarios/SlashedPaths.h"
#include "tests/scenarios/TranscriptFilter.h"
#include "tests/support/ScriptedComponents.h"
#include "tests/support/TestCourse.h"

#include <stdexcept>

namespace host {

namespace fs = std::filesystem;
using platform::fake::FakePlatform;
using platform::fake::Quote;

namespace {

// Turns C:\a into C:\\a, the form in which a path stands inside a logged quoted text.
std::string EscapedBackslashes(const std::string& text) {
    std::string escaped;
    for (const char c : text)
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

platform::MessageAnswer AnswerNamed(const ScenarioLine& line, size_t index) {
    const std::string& word = line.Word(index);
    // The names are compared with the ones the log prints, so a scenario spells an answer exactly
    // as its transcript does.
    for (const auto answer : {platform::MessageAnswer::OK, platform::MessageAnswer::Cancel,
                              platform::MessageAnswer::Yes, platform::MessageAnswer::No})
        if (platform::fake::EnumName(answer) == word)
            return answer;
    line.Fail("'" + word + "' is not an answer (OK, Cancel, Yes, No)");
}

platform::WindowState StateNamed(const ScenarioLine& line, size_t index) {
    const std::string& word = line.Word(index);
    for (const auto state :
         {platform::WindowState::Normal, platform::WindowState::Maximised, platform::WindowState::Minimised})
        if (platform::fake::EnumName(state) == word)
            return state;
    line.Fail("'" + word + "' is not a window state (Normal, Maximised, Minimised)");
}

// Thrown through the host when it waits for an event the scenario never gives. It is not a std::exception, so
// the host's guarded steps do not take it for a failure of their own.
struct StuckWait {};

// Counts the idle calls from ProcessEvents in which no action was due. OnIdle sets the count back
// to 0 with each action it posts, so a long scenario does not use it up.
constexpr int kStuckWaitLimit = 100000;

// These flags and the number format belong to the process and not to a runner, so without the
// reset they would carry over into the next scenario run in it.
void ResetStartUpState() {
    g_bDebug = g_bServer = g_bLocal = g_bLan = g_bDisableDirectDraw = false;
    core::NumberFormat::Host().Reset();
}

} // namespace

// The folder is deleted with all its content at the start and the end of Run, so root must be one
// that belongs to this scenario alone.
ScenarioRunner::ScenarioRunner(const Scenario& scenario, fs::path root)
    : m_scenario(scenario), m_root(std::move(root)) {}

std::vector<std::string> ScenarioRunner::Run() {
    PrepareFolder();
    InjectScriptedComponents(m_environment.Components(), m_script);
    // The folder differs between machines and runs; with $DIR in its place the transcripts can be
    // compared.
    m_ui.Log().AddSubstitution(m_root.string(), "$DIR");
    // Logged texts escape a backslash, which Windows paths are made of.
    if (const std::string escaped = EscapedBackslashes(m_root.string()); escaped != m_root.string())
        m_ui.Log().AddSubstitution(escaped, "$DIR");
    for (const Scenario::Setup& setup : m_scenario.SetupLines())
        ApplySetup(setup);
    // The hooks come after the set-up lines and before the program starts, so the first message
    // box or idle call of the host already finds its answers and actions.
    m_ui.SetMessageBoxHook([this](const FakePlatform::MessageBoxRecord&) { AnswerBox(); });
    m_ui.SetIdleHandler([this](FakePlatform::IdleSource source) { OnIdle(source); });
    if (m_videoNotReady) {
        // The presentation asks for its folder right after it has made its video control.
        m_script.afterCall = [this](const std::string& member) {
            // Of all scripted calls only this one matters, as the moment at which the video
            // control can be expected to exist.
            if (member != "InfoRequestor.GetPath")
                return;
            // GetPath may be called while there is no such control. The lookup then throws, which
            // is passed over, and a later call tries again.
            try {
                m_ui.FindVideoControl("ctlVideo").SetReady(false);
            } catch (const std::out_of_range&) {
            }
        };
    }
    // Noted after the set-up, so the separators that a scenario chose are the ones shown. The
    // notes while the course runs and after the run let the transcript show whether the host
    // changed them and put them back.
    NoteNumberFormat("before the run");
    RunProgram();
    // Actions left over mean that the program ended, or never reached the surface they wait for.
    // After Abandon m_next is already at the end, so a broken run is not reported a second time
    // here.
    if (m_next < m_scenario.Actions().size())
        Fail(std::to_string(m_scenario.Actions().size() - m_next) +
             " action(s) never ran, the first on line " +
             std::to_string(m_scenario.Actions()[m_next].line.Number()));
    NoteNumberFormat("after the run");
    // Comes after the last note on the number format, which would otherwise show the reset values.
    ResetStartUpState();
    fs::remove_all(m_root);
    std::vector<std::string> transcript = TranscriptFilter(m_everything).Select(m_ui.Log().Lines());
    for (std::string& line : transcript)
        line = SlashedPaths(std::move(line));
    return transcript;
}

void ScenarioRunner::PrepareFolder() {
    // Files left by a run that was broken off would change what the host finds, so the folder
    // starts empty.
    fs::remove_all(m_root);
    fs::create_directories(m_root / "program");
}

void ScenarioRunner::RunProgram() {
    try {
        Main(m_environment);
        // Main may return without a course manager, and then there is nothing to run the event
        // loop for.
        if (g_CourseMgr)
            m_ui.Run();
        if (g_CourseMgr && g_CourseMgr->MainWindow().Frame().Visible())
            Note("the main window is still open");
        Note("program end");
        // Inside the try, so that an error while the host is taken down is caught too. Its calls
        // follow the "program end" note in the transcript.
        g_CourseMgr.reset();
    } catch (const StuckWait&) {
        Fail("the host waits for an event that the next action does not give");
        Abandon();
    } catch (const std::exception& error) {
        Fail(std::string("the run stopped: ") + error.what());
        Abandon();
    }
}

// Takes the host down after a broken run. The idle handler goes first, so that no further action
// is started while the course manager is being destroyed, and m_next moves to the end, so that Run
// does not count the remaining actions as failures.
void ScenarioRunner::Abandon() {
    m_ui.SetIdleHandler(nullptr);
    m_next = m_scenario.Actions().size();
    // The host may be in any state here, so the clean-up can fail as well; that is noted as a
    // further failure and the transcript is still returned.
    try {
        g_CourseMgr.reset();
    } catch (const std::exception& error) {
        Fail(std::string("the clean-up stopped: ") + error.what());
    } catch (const StuckWait&) {
        Fail("the clean-up waits for an event");
    }
}

// Lines take effect in the order of the file, so a later one can change what an earlier one set
// up, such as a "remove" after "course". A verb not known here, or "video" and "transcript" with
// another second word, goes on to ApplyComponentSetup, which fails if it does not know it either.
void ScenarioRunner::ApplySetup(const Scenario::Setup& setup) {
    const ScenarioLine& line = setup.line;
    const std::string& verb = line.Word(0);
    if (verb == "command")
        m_environment.commandLine = line.Rest(1);
    else if (verb == "another-copy")
        m_environment.anotherCopyRuns = true;
    else if (verb == "check-fails")
        m_environment.checkPasses = false;
    else if (verb == "screen")
        m_ui.SetScreenSize(line.Integer(1), line.Integer(2));
    else if (verb == "separators") {
        core::NumberFormat& format = core::NumberFormat::Host();
        format.SetDecimalSeparator(line.Word(1));
        format.SetThousandsSeparator(line.Word(2));
        format.SetMonetaryDecimalSeparator(line.Word(3));
        format.SetMonetaryThousandsSeparator(line.Word(4));
    } else if (verb == "course")
        TestCourse(m_root / "course").ScriptInto(m_script);
    else if (verb == "file")
        TestCourse::WriteFile(InRoot(line.Word(1)),
                              setup.content.empty() ? line.WordOr(2, "") : setup.content);
    else if (verb == "folder")
        fs::create_directories(InRoot(line.Word(1)));
    else if (verb == "remove")
        fs::remove_all(InRoot(line.Word(1)));
    else if (verb == "progress") {
        // The words from the fourth on are keys, as many as the line has, also none.
        std::vector<std::string> keys;
        for (size_t i = 3; i < line.Size(); ++i)
            keys.push_back(line.Word(i));
        TestCourse::WriteProgress(InRoot(line.Word(1)), line.Integer(2), keys);
    } else if (verb == "answer") {
        // "answer Yes creates a.txt" queues Yes and has a.txt written when the box appears.
        // Without "creates" the name stays empty and no file is made.
        Answer answer{AnswerNamed(line, 1), {}};
        if (line.Size() > 2 && line.Word(2) == "creates")
            answer.creates = line.Word(3);
        m_answers.push_back(answer);
    } else if (verb == "video" && line.Word(1) == "notready")
        m_videoNotReady = true;
    else if (verb == "transcript" && line.Word(1) == "everything")
        m_everything = true;
    else
        ApplyComponentSetup(line);
}

void ScenarioRunner::ApplyComponentSetup(const ScenarioLine& line) {
    const std::string& verb = line.Word(0);
    if (verb == "cdroot") {
        // The line replaces the whole list: "cdroot $DIR/a $DIR/b" leaves two roots, and "cdroot"
        // alone leaves none.
        m_script.cdRoots.clear();
        for (size_t i = 1; i < line.Size(); ++i)
            m_script.cdRoots.push_back(Expand(line.Word(i)));
    } else if (verb == "path")
        m_script.paths[line.Word(1)] = Expand(line.Word(2));
    else if (verb == "student")
        m_script.currentStudent = line.Word(1);
    else if (verb == "students-folder")
        m_script.studentsFolder = Expand(line.Word(1));
    else if (verb == "choose") {
        // Without a third word the student stays nullopt, which differs from a student with an
        // empty name.
        StudentChoice choice{line.Boolean(1), std::nullopt};
        if (line.Size() > 2)
            choice.student = line.Word(2);
        m_script.studentChoices.push_back(choice);
    } else if (verb == "uncreatable")
        m_script.uncreatable.insert(line.Word(1));
    else if (verb == "fail")
        m_script.failures.insert_or_assign(line.Word(1), core::Error(line.Integer(2), line.Rest(3)));
    else if (verb == "on")
        m_script.reactions.emplace(line.Word(1), CallbackOf(line, 2));
    else
        line.Fail("unknown set-up '" + verb + "'");
}

// Runs for each message box. The answers are used in the order of the scenario, one per box; when
// none is left the hook queues nothing.
void ScenarioRunner::AnswerBox() {
    if (m_answers.empty())
        return;
    // Copied, since pop_front destroys the element that front refers to.
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    m_ui.QueueAnswer(answer.answer);
    if (!answer.creates.empty())
        TestCourse::WriteFile(InRoot(answer.creates), "");
}

// Called whenever the fake desktop has nothing to do, either from the program's event loop (Run)
// or from a host that processes events while it waits (ProcessEvents). Posts the next action if it
// is due. Actions run strictly in order: one that is not due holds back all that follow.
void ScenarioRunner::OnIdle(FakePlatform::IdleSource source) {
    if (source == FakePlatform::IdleSource::Run && !m_notedRunning) {
        m_notedRunning = true;
        NoteNumberFormat("while the course runs");
    }
    if (m_next >= m_scenario.Actions().size()) {
        // With no action left nothing can end a wait of the host any more, so it is cut off after
        // the limit. Idle calls from Run do not count.
        if (source == FakePlatform::IdleSource::ProcessEvents && ++m_idleWaits > kStuckWaitLimit)
            throw StuckWait();
        return;
    }
    const Scenario::Action& action = m_scenario.Actions()[m_next];
    // An action without "during" waits for the main event loop and does not run while the host
    // processes events inside a step. One with "during" runs from either source as soon as its
    // condition holds.
    const bool due =
        action.during.empty() ? source == FakePlatform::IdleSource::Run : IsDuring(action.during);
    if (!due) {
        if (source == FakePlatform::IdleSource::ProcessEvents && ++m_idleWaits > kStuckWaitLimit)
            throw StuckWait();
        return;
    }
    m_idleWaits = 0;
    // Moved on before the action runs, because performing it can lead to further idle calls, which
    // must see the next action and not this one again.
    ++m_next;
    // The lambda keeps a reference, which stays good since the scenario's list of actions does not
    // change during the run.
    m_ui.Post([this, &action] { Perform(action); });
}

void ScenarioRunner::Perform(const Scenario::Action& action) {
    const ScenarioLine& line = action.line;
    // In "during frmA click cmdB" first is 2, so the verb is word 2 and its operands start at word
    // 3; without "during" the verb is word 0. All operands are therefore counted from at.
    const size_t at = action.first;
    const std::string& verb = line.Word(at);
    if (verb == "click")
        m_ui.FindSurface(line.Word(at + 1)).FireClick();
    else if (verb == "node")
        m_ui.FindTreeView(line.Word(at + 1)).ClickNode(line.Word(at + 2));
    else if (verb == "hover")
        m_ui.FindTreeView(line.Word(at + 1)).HoverNode(line.Word(at + 2));
    else if (verb == "button")
        m_ui.FindPictureButton(line.Word(at + 1)).FireClick(line.Word(at + 2));
    else if (verb == "enter")
        m_ui.FindPictureButton(line.Word(at + 1)).FireEnter(line.Word(at + 2));
    else if (verb == "leave")
        m_ui.FindPictureButton(line.Word(at + 1)).FireLeave(line.Word(at + 2));
    else if (verb == "move")
        m_ui.FindSurface(line.Word(at + 1))
            .FireMouseMove(static_cast<float>(line.Integer(at + 2)),
                           static_cast<float>(line.Integer(at + 3)));
    else if (verb == "key")
        m_ui.FindSurface(line.Word(at + 1))
            .FireKeyDown(line.Integer(at + 2), line.Size() > at + 3 ? line.Integer(at + 3) : 0);
    else if (verb == "tick")
        m_ui.TickTimers(line.Word(at + 1));
    else if (verb == "advance")
        m_ui.AdvanceTime(line.Integer(at + 1));
    else if (verb == "resize")
        m_ui.Frame().FireResize();
    else if (verb == "state")
        m_ui.Frame().SetStateByUser(StateNamed(line, at + 1));
    else if (verb == "close")
        m_ui.Frame().RequestClose();
    else if (verb == "moviedone")
        m_ui.FindVideoControl("ctlVideo").FireMovieDone();
    else if (verb == "videoclick")
        m_ui.FindVideoControl("ctlVideo").FireVideoClick();
    else if (verb == "callback")
        PerformCallback(line, at + 1);
    else if (verb == "note")
        Note(line.Rest(at + 1));
    else
        line.Fail("unknown action '" + verb + "'");
}

// QueryResource is passed to the course manager directly, since it carries a message value that a
// ComponentCallback made by CallbackOf does not have. The other call backs go through
// m_script.Deliver.
void ScenarioRunner::PerformCallback(const ScenarioLine& line, size_t first) {
    if (!g_CourseMgr)
        line.Fail("there is no course manager to call back");
    if (line.Word(first) == "QueryResource") {
        const std::string& kind = line.WordOr(first + 3, "missing");
        const core::Variant msg = kind == "missing" ? core::Variant::Missing()
                                  : kind == "empty" ? core::Variant::Empty()
                                                    : core::Variant::Text(Expand(kind));
        m_ui.Log().Event("CCourseMgr", "QueryResource", line.Word(first + 1), line.Integer(first + 2),
                         platform::fake::Written{msg.ToString()});
        g_CourseMgr->QueryResource(line.Word(first + 1), line.Integer(first + 2), msg);
        return;
    }
    m_script.Deliver(CallbackOf(line, first), *g_CourseMgr);
}

// Used for the action "callback" and for the set-up "on", so both take the same words. "on" starts
// at word 2, because word 1 names the call it reacts to.
ComponentCallback ScenarioRunner::CallbackOf(const ScenarioLine& line, size_t first) const {
    const std::string& member = line.Word(first);
    if (member == "ErrorNotify")
        return {member, line.Word(first + 1), line.Integer(first + 2), line.WordOr(first + 3, "")};
    if (member == "Finished" || member == "ShowMainMenu")
        return {member, line.Word(first + 1), 0, ""};
    line.Fail("'" + member + "' is not a call back (Finished, ShowMainMenu, ErrorNotify, QueryResource)");
}

// The leading # sets the runner's own lines apart from the logged calls.
void ScenarioRunner::Note(const std::string& text) {
    m_ui.Log().Append("# " + text);
}

void ScenarioRunner::NoteNumberFormat(const char* when) {
    const core::NumberFormat& format = core::NumberFormat::Host();
    Note(std::string("number format ") + when + ": " + Quote(format.DecimalSeparator()) + " " +
         Quote(format.ThousandsSeparator()) + " " + Quote(format.MonetaryDecimalSeparator()) + " " +
         Quote(format.MonetaryThousandsSeparator()));
}

// Only records: it does not throw, so the caller goes on, and one transcript can hold several
// failures.
void ScenarioRunner::Fail(const std::string& why) {
    m_failed = true;
    Note("SCENARIO FAILED: " + why);
}

std::string ScenarioRunner::Expand(const std::string& word) const {
    std::string expanded = word;
    const std::string root = m_root.string();
    // The search goes on behind the inserted root, so a root that itself contains $DIR is not
    // expanded again and the loop ends. Each $DIR in the word is replaced, not just the first.
    for (size_t at = expanded.find("$DIR"); at != std::string::npos;
         at = expanded.find("$DIR", at + root.size()))
        expanded.replace(at, 4, root);
    return expanded;
}

fs::path ScenarioRunner::InRoot(const std::string& relative) const {
    // The word must be a relative path: the / of filesystem::path drops m_root when the right side
    // is absolute.
    return m_root / relative;
}

// A surface or video control that has not been made yet makes the lookup throw, which counts as a
// condition that does not hold, so the action keeps waiting for it. The word "movie" is taken
// before surfaces are looked up.
bool ScenarioRunner::IsDuring(const std::string& condition) const {
    try {
        if (condition == "movie")
            return m_ui.FindVideoControl("ctlVideo").Playing();
        return m_ui.FindSurface(condition).Visible();
    } catch (const std::out_of_range&) {
        return false;
    }
}

} // namespace host
