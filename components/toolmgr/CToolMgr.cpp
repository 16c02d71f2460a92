/*
 * Runs a lesson as a sequence of tools in one window. Attach and LoadTool come first, RunLesson
 * opens the learner's files and shows the first tool, and events from the window and the tools
 * drive the rest. Time and scores are filed under the tool at m_current, so a tool is recorded
 * before that index moves. Errors in saving time, scores, reviews or recordings go to the
 * listener's ErrorNotify, while those that stop RunLesson from starting are thrown.
 */
#include "components/toolmgr/CToolMgr.h"

#include "components/common/ChildPlacement.h"
#include "components/common/CourseListFile.h"
#include "components/common/QuizItems.h"
#include "components/common/ToolContent.h"
#include "components/toolmgr/ListenTool.h"
#include "components/toolmgr/QuizTool.h"
#include "components/toolmgr/ReadTool.h"
#include "components/toolmgr/ScoreLog.h"
#include "components/toolmgr/SpeakTool.h"
#include "core/AutomationDate.h"
#include "core/Error.h"
#include "core/Guard.h"
#include "host/course/ICourseMgrListen.h"
#include "platform/Platform.h"
#include "platform/system/DurableFile.h"

#include <algorithm>

namespace components {

namespace {

// Goes through ErrorNotify, the same call that reports failures, so the host has to tell this
// number from an error's.
constexpr std::int32_t kLoaded = 8;

// The lesson's id: the first four components of a tool's id.
std::string LessonIdOf(const std::string& toolId) {
    size_t from = 0;
    for (int dots = 0; dots < 4; ++dots) {
        const size_t dot = toolId.find('.', from);
        if (dot == std::string::npos)
            return toolId;
        from = dot + 1;
    }
    return toolId.substr(0, from - 1);
}

} // namespace

CToolMgr::CToolMgr(platform::Platform& ui, std::filesystem::path courseRoot, StudentFolders students,
                   Clock clock, std::shared_ptr<UnsavedProgress> unsaved, CourseCalendar::Clock calendar)
    : m_ui(ui), m_courseRoot(std::move(courseRoot)), m_students(std::move(students)),
      m_clock(std::move(clock)), m_unsaved(std::move(unsaved)), m_calendar(std::move(calendar)) {}

CToolMgr::~CToolMgr() = default;

// Only the address is kept, so the listener must outlive its use here. ObjID is handed back with
// each report, to say which object it comes from.
core::Variant CToolMgr::Attach(host::ICourseMgrListen& listener, const std::string& ObjID) {
    m_listener = &listener;
    m_ObjID = ObjID;
    return core::Variant::Boolean(true);
}

// Nothing is checked here. An unknown class becomes a message on the tool's page in MakeTool, and
// of two tools with the same id RunLesson starts at the first.
core::Variant CToolMgr::LoadTool(const std::string& toolClass, const std::string& toolId) {
    m_tools.push_back({toolClass, toolId});
    return core::Variant::Boolean(true);
}

// The checks that can refuse the lesson come before the window is made, so a refusal leaves
// m_running false and nothing on show.
void CToolMgr::RunLesson(const std::string& firstToolId) {
    if (m_listener == nullptr || m_listener->MainWin() == nullptr)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    const auto first = std::ranges::find(m_tools, firstToolId, &Tool::Id);
    if (first == m_tools.end())
        throw core::Error(core::ErrorNumber::kInvalidProcedureCall,
                          "The teaching tool " + firstToolId + " was not loaded");
    const std::string learner = m_listener->StudentName();
    // Until this is set, KeepRecording and ChangeReviews do nothing, as they take an empty folder
    // to mean that there is no learner yet.
    m_studentFolder = m_students.PathOf(learner);
    m_writeCheck = m_students.WriteCheckOf(learner);
    m_progress.emplace(m_studentFolder / "Progress.dat", m_unsaved, m_writeCheck);
    const std::filesystem::path lessonFile = m_courseRoot / "lessons" / (LessonIdOf(firstToolId) + ".txt");
    // An unreadable lesson file doesn't stop the lesson: m_lesson stays empty, and MakeTool puts
    // the kept description on each page that finds no section.
    core::Guard([&] { m_lesson = LessonFile::Read(lessonFile); },
                [&](const core::Error& error) { m_lessonProblem = error.Description(); });
    // Without the course list the tools show their class names instead of their titles.
    core::Guard([this] { m_courseList = CourseListFile::Read(m_courseRoot / "courselist.txt"); },
                [](const core::Error&) {});
    // An index stays good if LoadTool later makes the vector grow, where the iterator would not.
    m_current = static_cast<size_t>(first - m_tools.begin());
    m_window = std::make_unique<frmLesson>(m_ui, *m_listener->MainWin(), m_courseRoot / "components",
                                           static_cast<frmLessonEvents&>(*this));
    ChildPlacement(m_ui, *m_listener).Place(m_window->Window(), 0, 0);
    // The tool is put in place before the window is shown, so the learner doesn't see it empty.
    // NextTool and BackToMenu do nothing until m_running is set below.
    ShowCurrentTool();
    m_window->Window().Show();
    m_running = true;
    // The host showed the hourglass while the lesson started; the lesson on show takes the learner's clicks.
    m_ui.SetPointer(platform::PointerKind::Default);
    // Sent last, so that a host which calls back from its handler finds the lesson running.
    m_listener->ErrorNotify(m_ObjID, kLoaded, "LOADED");
}

// A lesson that was attached but never run still reports Finished; it only has no time to record
// and no window to hide.
void CToolMgr::CloseLesson() {
    if (m_finished || m_listener == nullptr)
        return;
    if (m_running) {
        if (!m_toolRecorded)
            RecordCurrentTool();
        m_window->Window().Hide();
        m_running = false;
    }
    // Set before the call below, so that a CloseLesson made from within the handler returns at the
    // top and Finished isn't sent twice.
    m_finished = true;
    // The host may release this tool manager in its handler: nothing may follow.
    m_listener->Finished(m_ObjID);
}

void CToolMgr::NextTool() {
    if (!m_running || m_current + 1 >= m_tools.size())
        return;
    // Recording first files the time under the tool being left; ShowCurrentTool then starts the
    // clock again for the next one.
    RecordCurrentTool();
    ++m_current;
    ShowCurrentTool();
}

void CToolMgr::BackToMenu() {
    if (!m_running)
        return;
    // Recorded now, so that the menu coming back reads this tool's time; closing records nothing more.
    RecordCurrentTool();
    // Has to be set before the host is called, because CloseLesson may run inside that call and
    // would otherwise add the same time again.
    m_toolRecorded = true;
    // The host closes the lesson and may release this tool manager in its handler: nothing may follow.
    m_listener->ShowMainMenu(m_ObjID);
}

void CToolMgr::ButtonsChanged() {
    if (m_window)
        m_window->RefreshStops();
}

// The score is written before the progress record is marked, so the mark doesn't announce a score
// that failed to save. If only the marking fails, the error is reported and the best score is
// still returned.
std::optional<int> CToolMgr::QuizDone(int percent) {
    const std::string& key = m_tools[m_current].Id;
    const double today = m_calendar();
    std::optional<int> best;
    core::Guard(
        [&] {
            best = ScoreLog(m_studentFolder, key, m_writeCheck)
                       .Record(static_cast<std::int16_t>(percent), today)
                       .Best;
            m_progress->NoteScores(key);
        },
        [this](const core::Error& error) {
            m_listener->ErrorNotify(m_ObjID, error.Number(), error.Description());
        });
    return best;
}

// The phrase is filed under the lesson's id, not the tool's. Each phrase shown reads and rewrites
// the whole review file.
void CToolMgr::PhraseShown(const ToolContent::Phrase& phrase) {
    const std::string lessonId = LessonIdOf(m_tools[m_current].Id);
    ChangeReviews([&](ReviewDeck& deck) { deck.Meet(phrase.Text, phrase.Meaning, lessonId, m_calendar()); });
}

// Starts the time that QuestionAnswered measures, so it must be called for each question before
// its answer; otherwise the seconds count from an earlier question.
void CToolMgr::QuestionShown() {
    m_questionShownAt = m_clock();
}

void CToolMgr::QuestionAnswered(const ToolContent::Question& question, bool right) {
    const double seconds = std::chrono::duration<double>(m_clock() - m_questionShownAt).count();
    const bool order = question.Type == ToolContent::Question::Kind::Order;
    // Putting words in order is rated with the number of pieces as well as the time; a choice is
    // rated by the time alone. In both, a question shown at 10.0 s and answered at 14.5 s counts
    // as 4.5.
    const Rating rating =
        order ? RatingOfOrder(right, seconds, question.Answers.size()) : RatingOfChoice(right, seconds);
    const std::string lessonId = LessonIdOf(m_tools[m_current].Id);
    ChangeReviews([&](ReviewDeck& deck) {
        // Read once, so that meeting and answering carry the same day even around midnight.
        const double today = m_calendar();
        // A sentence to put in order, with its meaning, is a phrase met in the quiz itself.
        if (order && !question.Meaning.empty())
            deck.Meet(question.Sentence(), question.Meaning, lessonId, today);
        // Comes after Meet, so a sentence added just above is already in deck.Items() and can be
        // rated by this same answer.
        for (const std::string& text : ItemsAskedBy(question, deck.Items()))
            deck.Answer(text, rating, today);
    });
}

// The file name is fixed, so a new recording replaces the last one. The path is returned only when
// the write succeeded; without a learner's folder or after an error there is none.
std::optional<std::filesystem::path> CToolMgr::KeepRecording(std::string_view wave) {
    if (m_studentFolder.empty())
        return std::nullopt;
    const std::filesystem::path file = m_studentFolder / kRecordingFile;
    const bool kept = core::Guard(
        [&] {
            // Runs before the file is touched: an error raised here skips the write and reaches
            // the host through the handler below.
            m_writeCheck();
            platform::system::WriteFileDurably(file, wave);
        },
        [this](const core::Error& error) {
            m_listener->ErrorNotify(m_ObjID, error.Number(), error.Description());
        });
    return kept ? std::optional(file) : std::nullopt;
}

void CToolMgr::ChangeReviews(const std::function<void(ReviewDeck&)>& change) {
    if (m_studentFolder.empty())
        return;
    const std::filesystem::path file = m_studentFolder / ReviewDeck::kFileName;
    core::Guard(
        [&] {
            // If reading fails, nothing is written, so a file that can't be read isn't replaced by
            // an empty deck. The change is made in memory, and an error in it leaves the file as
            // it was too.
            ReviewDeck deck = ReviewDeck::Read(file);
            change(deck);
            m_writeCheck();
            deck.Write(file);
        },
        [this](const core::Error& error) {
            m_listener->ErrorNotify(m_ObjID, error.Number(), error.Description());
        });
}

void CToolMgr::ShowCurrentTool() {
    // The tool on show goes before the next is made: their controls share names on the one window.
    m_window->ClearTool();
    // The page is filled in first because MakeTool may replace its body with the reason why there
    // is no tool.
    frmLesson::Page page = PageOf(m_current);
    std::unique_ptr<TeachingTool> tool = MakeTool(m_current, page);
    m_window->ShowPage(page, std::move(tool));
    // Taken after the tool is built and shown, so the time to load it isn't counted as the
    // learner's.
    m_shownAt = m_clock();
    m_toolRecorded = false;
}

frmLesson::Page CToolMgr::PageOf(size_t index) const {
    const Tool& tool = m_tools[index];
    std::string toolTitle = CourseListFile::TitleOfTool(m_courseList, tool.Id);
    if (toolTitle.empty())
        toolTitle = tool.ClassName;
    std::string lessonTitle = CourseListFile::TitleOfKey(m_courseList, LessonIdOf(tool.Id));
    frmLesson::Page page;
    page.Heading = "Unit " + m_listener->UnitNum() + ", lesson " + m_listener->LessonNum();
    page.LessonTitle = lessonTitle.empty() ? "Lesson " + LessonIdOf(tool.Id) : lessonTitle;
    // Counts from one for the reader: index 0 of three tools gives "Tool 1 of 3: " and the title.
    page.Tool =
        "Tool " + std::to_string(index + 1) + " of " + std::to_string(m_tools.size()) + ": " + toolTitle;
    page.Body = "There is nothing to learn in this tool.";
    page.Learner = "Learner: " + m_listener->StudentName();
    page.LastTool = index + 1 >= m_tools.size();
    return page;
}

// The tests go from the class to the section to its content, so the page names the first thing
// that is missing. A null result isn't an error: the page is shown with that text and the lesson
// can go on.
std::unique_ptr<TeachingTool> CToolMgr::MakeTool(size_t index, frmLesson::Page& page) {
    const Tool& tool = m_tools[index];
    if (!ToolContent::IsToolClass(tool.ClassName)) {
        page.Body = "This course has no tool of the class \"" + tool.ClassName + "\".";
        return nullptr;
    }
    const LessonFile::Section* section = m_lesson.Find(tool.Id);
    if (section == nullptr) {
        page.Body = m_lessonProblem.empty() ? "The lesson's file has nothing for the tool " + tool.Id + "."
                                            : "The lesson's file cannot be read: " + m_lessonProblem;
        return nullptr;
    }
    std::vector<LessonFile::Problem> problems;
    ToolContent content = ToolContent::Read(*section, tool.ClassName, problems);
    // Taking front() relies on Read having reported at least one problem whenever it returns no
    // content at all.
    if (content.Phrases.empty() && content.Passages.empty() && content.Questions.empty()) {
        page.Body = "There is nothing to learn in this tool: " + problems.front().Message + ".";
        return nullptr;
    }
    const ToolPlace place{m_ui, m_window->Window(), m_courseRoot, tool.Id, *this};
    if (tool.ClassName == "Listen")
        return std::make_unique<ListenTool>(place, std::move(content));
    if (tool.ClassName == "Read")
        return std::make_unique<ReadTool>(place, std::move(content));
    if (tool.ClassName == "Quiz")
        return std::make_unique<QuizTool>(place, std::move(content));
    // Whatever passed IsToolClass and matched no branch above ends here, so a class added there
    // needs its own branch or it would be made as a SpeakTool.
    return std::make_unique<SpeakTool>(place, std::move(content));
}

// Leaves m_shownAt and m_toolRecorded alone, so a second call for the same showing would add the
// time again; the callers prevent that. It needs m_progress, which RunLesson makes before
// m_running is set.
void CToolMgr::RecordCurrentTool() {
    const double seconds = std::chrono::duration<double>(m_clock() - m_shownAt).count();
    const double today = m_calendar();
    core::Guard([&] { m_progress->AddTime(m_tools[m_current].Id, seconds, today); },
                [this](const core::Error& error) {
                    m_listener->ErrorNotify(m_ObjID, error.Number(), error.Description());
                });
}

} // namespace components
