#pragma once

#include "components/common/StudentFolders.h"
#include "components/resourcemgr/DictionarySearch.h"
#include "components/resourcemgr/Notebook.h"
#include "components/resourcemgr/ProgressBarEvents.h"
#include "components/resourcemgr/ProgressBarWindow.h"
#include "components/resourcemgr/ProgressReport.h"
#include "components/resourcemgr/ResourceWindow.h"
#include "components/resourcemgr/ResourceWindowEvents.h"
#include "components/resourcemgr/ReviewWindow.h"
#include "host/course/IResourceMgr.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace platform {
class Platform;
}

namespace components {

// The resource manager of the demo. Resources are windows where the main menu sits:
// - "ProgressBar": opened with what is loading (action 2, a text); action 1 sends a colour (32-bit), the time
//   in milliseconds the bar takes to fill (16-bit), the empty value (set it running) or the fraction done
//   (single or double, 1 fills it); full, it closes itself.
// - "Help", "Culture Tips", "Learning Strategies": the value names a text file of the course's "texts"
//   folder, which the window shows; action 1 sends the value anew.
// - "Dictionary" shows the course's dictionary.txt, "Tutorial" its texts/tutorial.txt; the tutorial, like the
//   progress report, sits at the window origin the host sends.
// - "Notes": the value is the learner's notebook file, which the learner reads and writes in the window
//   (Notebook); "Dictionary": the course's words, searched as the learner types (DictionarySearch).
// - "ProgressReport": opened with the progress file's path; action 1 sends the window origin and then the
//   main menu's course item list: the window lists each unit's lessons with their time, entered and
//   completed marks and best quiz score, and charts the time per unit, all in one text that scrolls.
// - "Review": a sitting of review of the current learner's items that are due (ReviewWindow).
// Aliases are compared without regard to case. When the last open window closes, Finished is reported.
class CResourceMgr : public host::IResourceMgr, private ResourceWindowEvents, private ProgressBarEvents {
public:
    static constexpr std::int32_t kOpen = 2;
    static constexpr std::int32_t kSend = 1;

    // The clock times the review's answers; the calendar dates them.
    CResourceMgr(platform::Platform& ui, std::filesystem::path courseRoot,
                 StudentFolders students = StudentFolders::Default(),
                 ReviewWindow::Clock clock = std::chrono::steady_clock::now,
                 CourseCalendar::Clock calendar = CourseCalendar::SystemClock());
    ~CResourceMgr() override;
    CResourceMgr(const CResourceMgr&) = delete;
    CResourceMgr& operator=(const CResourceMgr&) = delete;

    core::Variant Attach(host::ICourseMgrListen& listener, const std::string& ObjID) override;
    // Hides every window; reports Finished when one was open.
    void CloseAll() override;
    // An alias the course has no resource for is reported with ErrorNotify when it is opened.
    void ResourceRequest(const std::string& resalias, std::int32_t action, const core::Variant& msg) override;

    // The window of a resource; null before its first opening.
    ResourceWindow* FindWindow(std::string_view alias) const;
    ProgressBarWindow* ProgressBar() const { return m_progressBar.get(); }
    bool AnyOpen() const;

private:
    void ProgressBarRequest(std::int32_t action, const core::Variant& msg);
    void OpenResource(const std::string& alias, const core::Variant& msg);
    // The notebook and the dictionary take typing.
    void OpenTyping(const std::string& name, ResourceWindow& window);
    void SendToResource(const std::string& alias, const core::Variant& msg);
    ResourceWindow& WindowOf(const std::string& alias);
    std::string TextOf(const std::string& alias) const;
    std::string ReadCourseText(const std::string& fileName) const;
    void PlaceAtOrigin(ResourceWindow& window, const core::Variant& origin) const;
    void ShowReport(ResourceWindow& window, const ProgressReport& report);
    void OpenReview(ResourceWindow& window);
    // The review deck of the learner whose progress is reported; empty when it cannot be read.
    ReviewDeck LearnersDeck() const;

    void WindowClosed(ResourceWindow& window) override;
    void ProgressBarDone() override;
    // Reports Finished once nothing is open; the host may release this manager then, so it comes last.
    void FinishWhenNothingOpen();

    platform::Platform& m_ui;
    std::filesystem::path m_courseRoot;
    StudentFolders m_students;
    ReviewWindow::Clock m_clock;
    CourseCalendar::Clock m_calendar;
    host::ICourseMgrListen* m_listener = nullptr;
    std::string m_ObjID;
    std::map<std::string, std::unique_ptr<ResourceWindow>> m_windows;
    std::unique_ptr<ProgressBarWindow> m_progressBar;
    std::unique_ptr<Notebook> m_notes;
    std::unique_ptr<DictionarySearch> m_dictionary;
    std::unique_ptr<ReviewWindow> m_review;
    // The values sent for Help, Culture Tips and Learning Strategies, by resource name.
    std::map<std::string, std::string> m_values;
    std::string m_notebook;
    std::string m_progressFile;
};

} // namespace components
