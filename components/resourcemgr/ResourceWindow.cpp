/*
 * Builds the controls once in the constructor; after that only their contents and the visibility
 * of the surface change. Clicks and keys arrive through the two private listener interfaces. A
 * close by the learner runs through CloseByLearner and reaches the owner, while Close called from
 * code just hides the window.
 */
#include "components/resourcemgr/ResourceWindow.h"

#include "core/Error.h"
#include "core/Guard.h"
#include "platform/common/TextScroll.h"
#include "platform/system/Utf8Path.h"

namespace components {

namespace {

// Surface names carry no blanks: "Culture Tips" becomes "frmCultureTips".
std::string WindowName(std::string_view alias) {
    std::string name = "frm";
    for (const char c : alias) {
        if (c != ' ')
            name += c;
    }
    return name;
}

} // namespace

// m_alias is declared before m_window and so is already filled when WindowName reads it. The
// parameter alias has been moved from by then and must not be used.
ResourceWindow::ResourceWindow(platform::Platform& ui, platform::FrameWindow& frame,
                               const std::filesystem::path& pictures, std::string alias,
                               std::string_view title, ResourceWindowEvents& owner)
    : m_alias(std::move(alias)), m_owner(owner), m_window(ui.CreateSurface(frame, WindowName(m_alias))) {
    m_window->SetPixelSize(kWidth, kHeight);
    // A missing background leaves the window in the system colour; the text shows without it.
    core::Guard([&] { m_window->SetPicture(ui.LoadPicture(pictures / "resource.bmp")); },
                [](const core::Error&) {});
    m_lblTitle = ui.CreateLabel(*m_window, "lblTitle");
    m_lblTitle->SetTransparent(true);
    m_lblTitle->SetAutoSize(true);
    m_lblTitle->SetFont(platform::Font{.Name = "Arial", .Size = 15, .Bold = true});
    m_lblTitle->SetForeColor(platform::RGB(60, 30, 0));
    m_lblTitle->SetCaption(title);
    m_lblTitle->SetLeft(20);
    m_lblTitle->SetTop(14);
    m_txtText = ui.CreateTextBox(*m_window, "txtText");
    m_txtText->SetFont(platform::Font{.Name = "Arial", .Size = 10, .Bold = false});
    m_txtText->SetForeColor(platform::RGB(30, 30, 30));
    m_txtText->SetLeft(20);
    m_txtText->SetTop(50);
    m_txtText->SetWidth(kWidth - 40);
    // The text starts at 50 and is 300 - 104 = 196 high, so it ends at 246, above the button at
    // 300 - 44 = 256.
    m_txtText->SetHeight(kHeight - 104);
    m_txtText->SetAccessibleName(title);
    m_roseClose = ui.CreatePictureButton(*m_window, "roseClose");
    m_roseClose->SetLeft(kWidth - 120);
    m_roseClose->SetTop(kHeight - 44);
    m_roseClose->SetWidth(100);
    m_roseClose->SetHeight(32);
    m_roseClose->SetPictureFolder(platform::system::Utf8FromPath(pictures));
    m_roseClose->SetListener(this);
    // The set is begun, filled and ended in this order, with the same name at both ends. kClose is
    // the name that OnButtonClick compares with.
    m_roseClose->BeginButtonSet("Resource");
    std::string definition = "109,close.bmp,0,0";
    m_roseClose->AddButton(kClose, definition);
    m_roseClose->ButtonSetDone();
    m_roseClose->EndButtonSet("Resource");
    m_window->SetListener(this);
}

ResourceWindow::~ResourceWindow() {
    // The surface and the button are destroyed after this body; without a listener they can no
    // longer call into a window that is going away.
    m_window->SetListener(nullptr);
    m_roseClose->SetListener(nullptr);
}

// The text is set before the window shows, so that the previous one does not appear first.
void ResourceWindow::Open(std::string_view text) {
    SetText(text);
    m_window->Show();
}

void ResourceWindow::SetText(std::string_view text) {
    m_txtText->SetText(text);
}

void ResourceWindow::SetTitle(std::string_view title) {
    m_lblTitle->SetCaption(title);
}

// Top and width stay as they are, so the caller gains the room below 50 + height.
void ResourceWindow::SetTextArea(int height, float size) {
    m_txtText->SetHeight(height);
    SetTextSize(size);
}

void ResourceWindow::SetTextSize(float size) {
    m_txtText->SetFont(platform::Font{.Name = "Arial", .Size = size, .Bold = false});
}

void ResourceWindow::Close() {
    m_window->Hide();
}

void ResourceWindow::OnButtonClick(const std::string& name, const std::string&) {
    if (name == kClose)
        CloseByLearner();
}

void ResourceWindow::OnKeyDown(int& keyCode, int shift) {
    if (keyCode == platform::kKeyEscape) {
        // Taken before the close, because this window may be gone when CloseByLearner returns.
        // Escape therefore never reaches the ResourceKeys.
        keyCode = 0;
        CloseByLearner();
        return;
    }
    // Runs before the scroll test, so that a key taken here, now 0, does not move the text as
    // well.
    if (m_keys)
        m_keys->Key(keyCode);
    if (const std::optional<platform::ScrollStep> step =
            platform::common::TextScroll::StepOfKey(keyCode, shift)) {
        keyCode = 0;
        m_txtText->Scroll(*step);
    }
}

void ResourceWindow::OnKeyPress(std::string& text) {
    if (m_keys)
        m_keys->Typed(text);
}

void ResourceWindow::CloseByLearner() {
    Close();
    // The owner may be released in its handler, and this window with it: nothing may follow.
    m_owner.WindowClosed(*this);
}

} // namespace components
