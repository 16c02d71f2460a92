#pragma once

#include "components/common/ButtonPanel.h"
#include "components/common/ButtonRing.h"
#include "components/toolmgr/TeachingTool.h"
#include "components/toolmgr/frmLessonEvents.h"
#include "platform/Platform.h"

#include <filesystem>
#include <memory>
#include <string>

namespace components {

// The window in which a lesson's teaching tool runs, where the main menu sits: the lesson and the tool on
// show, the tool itself in the middle, and the buttons "NextTool" (off on the last tool) and "BackToMenu".
// The keyboard works it all: Tab, Shift+Tab and the arrows mark a button, Enter or Space presses it, a digit
// answers a quiz, Escape goes back to the menu. Hidden until shown.
class frmLesson final : private platform::SurfaceEvents {
public:
    static constexpr const char* kNextTool = "NextTool";
    static constexpr const char* kBackToMenu = "BackToMenu";

    struct Page {
        std::string Heading;
        std::string LessonTitle;
        std::string Tool;
        // Shown when there is no tool to run.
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
    // Removes the tool on show, so that the next one is made on a bare window.
    void ClearTool();
    void ShowPage(const Page& page, std::unique_ptr<TeachingTool> tool);
    TeachingTool* Tool() const { return m_tool.get(); }
    // The tool's buttons changed: the keyboard's stops are taken anew.
    void RefreshStops();
    const ButtonRing& Ring() const { return *m_ring; }

private:
    void Press(const std::string& button);
    void OnClick() override {}
    void OnMouseMove(int, int, float, float) override {}
    void OnKeyDown(int& keyCode, int shift) override;

    frmLessonEvents& m_listener;
    std::unique_ptr<platform::Surface> m_window;
    std::unique_ptr<platform::Label> m_lblHeading;
    std::unique_ptr<platform::Label> m_lblLessonTitle;
    std::unique_ptr<platform::Label> m_lblTool;
    std::unique_ptr<platform::Label> m_lblBody;
    std::unique_ptr<platform::Label> m_lblLearner;
    std::unique_ptr<platform::Label> m_lblKeys;
    std::unique_ptr<ButtonPanel> m_roseLesson;
    std::unique_ptr<ButtonRing> m_ring;
    std::unique_ptr<TeachingTool> m_tool;
};

} // namespace components
