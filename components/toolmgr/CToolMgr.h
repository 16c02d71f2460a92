#pragma once

#include "components/common/CourseCalendar.h"
#include "components/common/LessonFile.h"
#include "components/common/ReviewDeck.h"
#include "components/common/StudentFolders.h"
#include "components/toolmgr/ProgressLog.h"
#include "components/toolmgr/TeachingTool.h"
#include "components/toolmgr/frmLesson.h"
#include "host/course/IToolMgr.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Platform;
}

namespace components {

// The tool manager of the demo: runs one lesson's tools, one after the other, in a window where the main
// menu sits. Each tool is made by its class (Listen, Read, Quiz, Speak) from its section of the lesson's
// file, lessons/<lesson id>.txt of the course folder. The time spent in each tool goes into the learner's
// progress file when the learner leaves the tool, so the menu colours it as entered; a quiz's score goes
// into the tool's score file (ScoreLog) and its progress record is marked, so the menu takes the score when
// it comes back. "Back to menu" asks the host for the menu; the host then closes the lesson, which reports
// Finished.
class CToolMgr : public host::IToolMgr, private frmLessonEvents, private TeachingToolEvents {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // The Speak tool's last recording, in the learner's folder.
    static constexpr const char* kRecordingFile = "Recording.wav";

    struct Tool {
        std::string ClassName;
        std::string Id;
        friend bool operator==(const Tool&, const Tool&) = default;
    };

    // Time that cannot be written is kept in unsaved for the next tool, of this lesson or of a later one
    // that shares it. The clock measures time spent; the calendar dates the records and the reviews.
    CToolMgr(platform::Platform& ui, std::filesystem::path courseRoot, StudentFolders students,
             Clock clock = std::chrono::steady_clock::now,
             std::shared_ptr<UnsavedProgress> unsaved = std::make_shared<UnsavedProgress>(),
             CourseCalendar::Clock calendar = CourseCalendar::SystemClock());
    ~CToolMgr() override;
    CToolMgr(const CToolMgr&) = delete;
    CToolMgr& operator=(const CToolMgr&) = delete;

    core::Variant Attach(host::ICourseMgrListen& listener, const std::string& ObjID) override;
    core::Variant LoadTool(const std::string& toolClass, const std::string& toolId) override;
    // Shows the tool and reports the lesson loaded. Raises core::Error 5 when no tool of that id was loaded,
    // and the student folder's error when the current student has none.
    void RunLesson(const std::string& firstToolId) override;
    // Records the tool on show, hides the lesson and reports Finished, once.
    void CloseLesson() override;
    // The main window moves the lesson window itself.
    void ClientResized(float&, float&) override {}

    const std::vector<Tool>& Tools() const { return m_tools; }
    // The lesson window; null before the lesson runs.
    const frmLesson* Window() const { return m_window.get(); }
    // The index of the tool on show; nothing when no lesson runs.
    std::optional<size_t> CurrentTool() const { return m_running ? std::optional(m_current) : std::nullopt; }

private:
    void NextTool() override;
    void BackToMenu() override;
    void ButtonsChanged() override;
    std::optional<int> QuizDone(int percent) override;
    void PhraseShown(const ToolContent::Phrase& phrase) override;
    void QuestionShown() override;
    void QuestionAnswered(const ToolContent::Question& question, bool right) override;
    std::optional<std::filesystem::path> KeepRecording(std::string_view wave) override;
    // Reads the learner's review file, changes it and writes it back; a failure is reported to the host.
    void ChangeReviews(const std::function<void(ReviewDeck&)>& change);

    void ShowCurrentTool();
    frmLesson::Page PageOf(size_t index) const;
    // The tool of that index made from the lesson's file; null, with the reason in the page's body, when it
    // has nothing to teach.
    std::unique_ptr<TeachingTool> MakeTool(size_t index, frmLesson::Page& page);
    // Adds the time since the tool was shown to its record; a failure is reported to the host, not raised,
    // as it happens inside the learner's click.
    void RecordCurrentTool();

    platform::Platform& m_ui;
    std::filesystem::path m_courseRoot;
    StudentFolders m_students;
    Clock m_clock;
    std::shared_ptr<UnsavedProgress> m_unsaved;
    CourseCalendar::Clock m_calendar;
    host::ICourseMgrListen* m_listener = nullptr;
    std::string m_ObjID;
    std::vector<Tool> m_tools;
    std::vector<std::string> m_courseList;
    LessonFile m_lesson;
    std::string m_lessonProblem;
    std::filesystem::path m_studentFolder;
    StudentFolders::WriteCheck m_writeCheck;
    std::unique_ptr<frmLesson> m_window;
    std::optional<ProgressLog> m_progress;
    std::chrono::steady_clock::time_point m_shownAt;
    std::chrono::steady_clock::time_point m_questionShownAt;
    size_t m_current = 0;
    bool m_running = false;
    bool m_toolRecorded = false;
    bool m_finished = false;
};

} // namespace components
