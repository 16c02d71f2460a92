#include "components/toolmgr/frmLesson.h"

#include "core/Error.h"
#include "core/Guard.h"

namespace components {

namespace {

struct LabelStyle {
    int Left;
    int Top;
    int Width;
    int Height;
    float Size;
    bool Bold;
    platform::Colour Colour;
};

std::unique_ptr<platform::Label> MakeLabel(platform::Platform& ui, platform::Surface& window,
                                           std::string name, const LabelStyle& style) {
    std::unique_ptr<platform::Label> label = ui.CreateLabel(window, std::move(name));
    label->SetTransparent(true);
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->SetFont(platform::Font{.Name = "Arial", .Size = style.Size, .Bold = style.Bold});
    label->SetForeColor(style.Colour);
    label->SetLeft(style.Left);
    label->SetTop(style.Top);
    label->SetWidth(style.Width);
    label->SetHeight(style.Height);
    return label;
}

constexpr platform::Colour kWhite = platform::RGB(255, 255, 255);
constexpr platform::Colour kPale = platform::RGB(200, 220, 255);

} // namespace

frmLesson::frmLesson(platform::Platform& ui, platform::FrameWindow& frame,
                     const std::filesystem::path& pictures, frmLessonEvents& listener)
    : m_listener(listener), m_window(ui.CreateSurface(frame, "frmLesson")) {
    // A missing background leaves the window in the system colour; the lesson runs without it.
    core::Guard([&] { m_window->SetPicture(ui.LoadPicture(pictures / "lesson.bmp")); },
                [](const core::Error&) {});
    m_lblHeading = MakeLabel(ui, *m_window, "lblHeading", {40, 28, 560, 24, 12, false, kPale});
    m_lblLessonTitle = MakeLabel(ui, *m_window, "lblLessonTitle", {40, 54, 560, 40, 20, true, kWhite});
    m_lblTool = MakeLabel(ui, *m_window, "lblTool", {40, 112, 560, 28, 15, true, kWhite});
    m_lblBody = MakeLabel(ui, *m_window, "lblBody", {40, 150, 560, 230, 12, false, kWhite});
    m_lblLearner = MakeLabel(ui, *m_window, "lblLearner", {40, 420, 260, 24, 11, false, kPale});
    m_roseLesson = ui.CreatePictureButton(*m_window, "roseLesson");
    m_roseLesson->SetLeft(0);
    m_roseLesson->SetTop(0);
    m_roseLesson->SetWidth(640);
    m_roseLesson->SetHeight(480);
    m_roseLesson->SetPictureFolder(pictures.string());
    m_roseLesson->SetListener(this);
    m_roseLesson->BeginButtonSet("Lesson");
    std::string next = "109,next.bmp,320,410";
    m_roseLesson->AddButton(kNextTool, next);
    std::string back = "109,back.bmp,475,410";
    m_roseLesson->AddButton(kBackToMenu, back);
    m_roseLesson->ButtonSetDone();
    m_roseLesson->EndButtonSet("Lesson");
}

frmLesson::~frmLesson() {
    m_roseLesson->SetListener(nullptr);
}

void frmLesson::ShowPage(const Page& page) {
    m_lblHeading->SetCaption(page.Heading);
    m_lblLessonTitle->SetCaption(page.LessonTitle);
    m_lblTool->SetCaption(page.Tool);
    m_lblBody->SetCaption(page.Body);
    m_lblLearner->SetCaption(page.Learner);
    constexpr std::int16_t kOn = 0;
    constexpr std::int16_t kOffShown = 1;
    m_roseLesson->SetButtonState(kNextTool, page.LastTool ? kOffShown : kOn, true);
}

void frmLesson::OnButtonClick(const std::string& name, const std::string&) {
    if (name == kNextTool)
        m_listener.NextTool();
    else if (name == kBackToMenu)
        m_listener.BackToMenu();
}

} // namespace components
