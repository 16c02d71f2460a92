#pragma once

#include "components/toolmgr/frmLessonEvents.h"
#include "platform/Platform.h"

#include <filesystem>
#include <memory>
#include <string>

namespace components {

// The window in which a lesson's teaching tool runs, where the main menu sits: the lesson and the tool on
// show, and the buttons "NextTool" (off on the last tool) and "BackToMenu". Hidden until shown.
class frmLesson final : private platform::PictureButtonEvents {
public:
    static constexpr const char* kNextTool = "NextTool";
    static constexpr const char* kBackToMenu = "BackToMenu";

    struct Page {
        std::string Heading;
        std::string LessonTitle;
        std::string Tool;
        std::string Body;
        std::string Learner;
        bool LastTool = false;
    };

    frmLesson(platform::Platform& ui, platform::FrameWindow& frame, const std::filesystem::path& pictures,
              frmLessonEvents& listener);
    ~frmLesson();
    frmLesson(const frmLesson&) = delete;
    frmLesson& operator=(const frmLesson&) = delete;

    platform::Surface& Window() { return *m_window; }
    void ShowPage(const Page& page);

private:
    void OnButtonClick(const std::string& name, const std::string& second) override;
    void OnButtonEnter(const std::string&, const std::string&) override {}
    void OnButtonLeave(const std::string&, const std::string&) override {}

    frmLessonEvents& m_listener;
    std::unique_ptr<platform::Surface> m_window;
    std::unique_ptr<platform::Label> m_lblHeading;
    std::unique_ptr<platform::Label> m_lblLessonTitle;
    std::unique_ptr<platform::Label> m_lblTool;
    std::unique_ptr<platform::Label> m_lblBody;
    std::unique_ptr<platform::Label> m_lblLearner;
    std::unique_ptr<platform::PictureButton> m_roseLesson;
};

} // namespace components
