/*
 * Builds the lesson window and routes its input between the lesson's two buttons, the tool on show
 * and the listener. ShowPage swaps in a tool with its captions, and RefreshStops then joins the
 * tool's buttons and the lesson's into one keyboard ring. A key is tried as Escape, then by the
 * tool, then as a scroll and last by the ring, whose answer goes to Press or to the tool.
 */
#include "components/toolmgr/frmLesson.h"

#include "components/common/LabelStyle.h"
#include "core/Error.h"
#include "core/Guard.h"
#include "platform/common/TextScroll.h"

namespace components {

namespace {

constexpr platform::Colour kWhite = platform::RGB(255, 255, 255);
constexpr platform::Colour kPale = platform::RGB(200, 220, 255);
constexpr int kButtonsTop = 400;

} // namespace

frmLesson::frmLesson(platform::Platform& ui, platform::FrameWindow& frame,
                     const std::filesystem::path& pictures, frmLessonEvents& listener)
    : m_listener(listener), m_window(ui.CreateSurface(frame, "frmLesson")) {
    // A missing background leaves the window in the system colour; the lesson runs without it.
    core::Guard([&] { m_window->SetPicture(ui.LoadPicture(pictures / "lesson.bmp")); },
                [](const core::Error&) {});
    m_lblHeading = LabelStyle{40, 28, 560, 24, 12, false, kPale}.Make(ui, *m_window, "lblHeading");
    m_lblLessonTitle = LabelStyle{40, 54, 560, 40, 20, true, kWhite}.Make(ui, *m_window, "lblLessonTitle");
    m_lblTool = LabelStyle{40, 108, 560, 28, 15, true, kWhite}.Make(ui, *m_window, "lblTool");
    m_lblBody = LabelStyle{50, 150, 540, 230, 12, false, kWhite}.Make(ui, *m_window, "lblBody");
    m_lblLearner = LabelStyle{40, 418, 260, 20, 11, false, kPale}.Make(ui, *m_window, "lblLearner");
    m_lblKeys = LabelStyle{40, 440, 250, 34, 8, false, kPale}.Make(ui, *m_window, "lblKeys");
    m_lblKeys->SetCaption("Tab or arrows: mark a button. Enter: press it. Esc: back to the menu.");
    m_roseLesson = std::make_unique<ButtonPanel>(
        ui, *m_window, "roseLesson", pictures, ButtonPanel::Place{300, kButtonsTop, 340, 80},
        std::vector<ButtonPanel::Button>{{kNextTool, "next.bmp", 0, 10, 150, 40},
                                         {kBackToMenu, "back.bmp", 172, 10, 150, 40}},
        [this](const std::string& button) { Press(button); });
    m_ring = std::make_unique<ButtonRing>(ui, *m_window);
    // Set last, because OnKeyDown uses the ring and the buttons, which must exist before a key
    // arrives.
    m_window->SetListener(this);
}

frmLesson::~frmLesson() {
    // Stops events before the members go. m_tool is declared last and so destroyed first, while
    // the window it draws on still exists.
    m_window->SetListener(nullptr);
}

void frmLesson::ClearTool() {
    m_tool.reset();
}

void frmLesson::ShowPage(const Page& page, std::unique_ptr<TeachingTool> tool) {
    m_tool = std::move(tool);
    m_lblHeading->SetCaption(page.Heading);
    m_lblLessonTitle->SetCaption(page.LessonTitle);
    m_lblTool->SetCaption(page.Tool);
    // The body text and the tool share the middle of the window, so the text is blanked while a
    // tool runs.
    m_lblBody->SetCaption(m_tool ? "" : page.Body);
    m_lblLearner->SetCaption(page.Learner);
    m_roseLesson->SetOn(kNextTool, !page.LastTool);
    // A new page starts from an empty ring; a refresh within the same page skips this step.
    m_ring->SetStops({});
    RefreshStops();
}

void frmLesson::RefreshStops() {
    std::vector<ButtonRing::Stop> stops = m_tool ? m_tool->Stops() : std::vector<ButtonRing::Stop>{};
    // The lesson's buttons follow the tool's, so Tab goes through the tool before it reaches them.
    for (const ButtonRing::Stop& stop : m_roseLesson->Stops())
        stops.push_back(stop);
    m_ring->SetStops(std::move(stops));
}

void frmLesson::Press(const std::string& button) {
    // Both handlers may close the lesson and release this window: nothing may follow them.
    if (button == kNextTool)
        m_listener.NextTool();
    else if (button == kBackToMenu)
        m_listener.BackToMenu();
}

void frmLesson::OnKeyDown(int& keyCode, int shift) {
    if (keyCode == ButtonRing::kEscape) {
        // A key code of 0 marks the key as used. It is set before the call because the handler may
        // release this window.
        keyCode = 0;
        m_listener.BackToMenu();
        return;
    }
    // Only plain keys are offered to the tool; with Shift, Ctrl or Alt held they go on to the
    // steps below.
    if (m_tool && shift == 0 && m_tool->TakeKey(keyCode)) {
        keyCode = 0;
        return;
    }
    // Up and Down belong to the buttons' ring; the longer moves scroll the tool's texts.
    const std::optional<platform::ScrollStep> step = platform::common::TextScroll::StepOfKey(keyCode, shift);
    if (m_tool && step && *step != platform::ScrollStep::LineUp && *step != platform::ScrollStep::LineDown) {
        keyCode = 0;
        m_tool->Scroll(*step);
        return;
    }
    const std::optional<std::string> pressed = m_ring->OnKey(keyCode, shift);
    if (!pressed)
        return;
    // The ring answers with a bare name, so a tool must not give a button of its own one of these
    // two names, or its press would go to the lesson.
    if (*pressed == kNextTool || *pressed == kBackToMenu)
        Press(*pressed);
    else if (m_tool)
        m_tool->Press(*pressed);
}

} // namespace components
