/*
 * Runs the frame window and moves control between the main menu, the product catalogue and the
 * outside listener. Load attaches the frame's events, SetUpMenu fills and places the menu, and
 * after that menu events are either passed on to the listener or handled here by swapping the menu
 * and the catalogue. Both share one child position, updated by menu setup and by resizing, so the
 * catalogue opens at the current place. Closing goes through OnCloseRequest, which shuts the
 * listener down once.
 */
#include "host/mainwindow/frmMDIMain.h"

#include "host/menu/frmMenu.h"
#include "host/products/frmProducts.h"
#include "host/startup/modMain.h"

namespace host {

namespace {

constexpr float kInitialLeft = 60;
constexpr float kInitialTop = 360;
constexpr float kInitialWidth = 8505;
constexpr float kInitialHeight = 6060;
constexpr float kNormalInnerWidth = 9600;
constexpr float kNormalInnerHeight = 7200;
constexpr float kNarrowInnerWidth = 640;

} // namespace

// The frame is made before the menu, which needs it. Its events are not attached until Load.
frmMDIMain::frmMDIMain(platform::Platform& ui, frmMDIMainEvents& listener)
    : m_ui(ui), m_listener(listener), m_frame(ui.CreateFrameWindow()),
      m_frmMenu(std::make_unique<frmMenu>(ui, *m_frame, static_cast<frmMenuEvents&>(*this))) {}

// The listener is detached first, so the frame cannot call into an object being torn down. The
// catalogues and the menu then go while the frame they were made with still exists.
frmMDIMain::~frmMDIMain() {
    m_frame->SetListener(nullptr);
    m_closedProducts.reset();
    m_Products.reset();
    m_frmMenu.reset();
}

void frmMDIMain::Load() {
    // Attached before the size is set, so a resize raised by the calls below already reaches
    // OnResize.
    m_frame->SetListener(this);
    m_frame->SetCaption(kProgramTitle);
    m_frame->SetLeft(kInitialLeft);
    m_frame->SetTop(kInitialTop);
    m_frame->SetWidth(kInitialWidth);
    m_frame->SetHeight(kInitialHeight);
}

void frmMDIMain::Show() {
    m_frame->Show();
}

bool frmMDIMain::Unload() {
    return m_frame->Close();
}

std::shared_ptr<MenuList> frmMDIMain::GetMenuList() const {
    return m_frmMenu->GetMenuList();
}

void frmMDIMain::ResetMenu() {
    m_frmMenu->ResetForNewUser();
}

void frmMDIMain::ShowMainMenu() {
    PutStudentName();
    // LessonClick leaves the menu window disabled, so it is enabled again before it is shown.
    m_frmMenu->Window().SetEnabled(true);
    m_frmMenu->Showme(true);
}

void frmMDIMain::HideMainMenu() {
    m_frmMenu->Showme(false);
}

bool frmMDIMain::SetUpMenu(const core::Variant& cMenu, const core::Variant&) {
    // The paths come first: Init needs two of them, and Products uses the stored values later.
    m_listener.GetMenuPaths(m_MenuPath, m_MenuPCX, m_MenuRES);
    core::Variant loading = core::Variant::Text("Loading Main Menu");
    core::Variant colour = core::Variant::Integer32(platform::RGB(187, 188, 8));
    core::Variant steps = core::Variant::Integer16(50);
    core::Variant none = core::Variant::Empty();
    m_listener.QueryResource("ProgressBar", 2, loading);
    m_listener.QueryResource("ProgressBar", 1, colour);
    m_listener.QueryResource("ProgressBar", 1, steps);
    m_listener.QueryResource("ProgressBar", 1, none);
    // On failure the menu is neither placed nor shown here, and the child position keeps its old
    // value.
    if (!m_frmMenu->Init(m_MenuPCX, m_MenuRES, cMenu))
        return false;
    PlaceMenu();
    // Taken after PlaceMenu, so that the catalogue opens exactly where the menu stands.
    m_ChildLeft = m_frmMenu->Window().Left();
    m_ChildTop = m_frmMenu->Window().Top();
    float done = 1.0f;
    m_listener.Progress(done);
    PutStudentName();
    m_ui.ProcessEvents();
    m_frmMenu->Window().Show();
    m_frmMenu->FocusUnits();
    return true;
}

// The width is compared in twips as it always was: only a window narrower than 640 twips keeps the menu at 0,
// 0.
void frmMDIMain::PlaceMenu() {
    platform::Surface& menu = m_frmMenu->Window();
    if (m_frame->InnerWidth() > kNarrowInnerWidth) {
        // In a window 9600 wide, a menu 9000 wide goes to 300. A menu wider than the window gets a
        // negative left, so it overhangs both sides equally.
        menu.SetLeft((m_frame->InnerWidth() - menu.Width()) / 2);
        menu.SetTop((m_frame->InnerHeight() - menu.Height()) / 2);
        return;
    }
    menu.SetLeft(0);
    menu.SetTop(0);
}

void frmMDIMain::EnableMenu() {
    platform::Surface& menu = m_frmMenu->Window();
    // The window's own enabled state decides whether there is anything to do, so repeated calls
    // leave the pointer and the lesson clicks untouched.
    if (menu.Enabled())
        return;
    m_ui.SetPointer(platform::PointerKind::Default);
    menu.SetEnabled(true);
    m_frmMenu->SetEnableLessonClick(true);
}

void frmMDIMain::DisableMenu() {
    platform::Surface& menu = m_frmMenu->Window();
    // Mirrors EnableMenu: pointer, window and lesson clicks change together, and only when the
    // menu was enabled.
    if (!menu.Enabled())
        return;
    m_ui.SetPointer(platform::PointerKind::Hourglass);
    menu.SetEnabled(false);
    m_frmMenu->SetEnableLessonClick(false);
}

void frmMDIMain::PutStudentName() {
    // Stays empty if the listener supplies no name, and the menu is then given the empty name.
    std::string name;
    m_listener.NeedStudentName(name);
    m_frmMenu->SetUserName(name);
}

void frmMDIMain::OnResize() {
    switch (m_frame->GetWindowState()) {
    case platform::WindowState::Normal:
        ResizeNormal();
        break;
    case platform::WindowState::Maximised:
        ResizeMaximised();
        break;
    case platform::WindowState::Minimised:
        break;
    }
    // Set after the handlers have run, so the first resize is not passed to the listener. A first
    // resize to minimised counts as well.
    m_bResizedOnce = true;
}

void frmMDIMain::ResizeNormal() {
    m_ChildLeft = 0;
    m_ChildTop = 0;
    // Outer minus inner width is what the borders take. With 8505 outside and 8385 inside that is
    // 120, so the new width is 9720. Once the inner width is 9600 the sum gives the current width
    // again, so repeated resizes settle.
    m_frame->SetWidth(m_frame->Width() - m_frame->InnerWidth() + kNormalInnerWidth);
    m_frame->SetHeight(m_frame->Height() - m_frame->InnerHeight() + kNormalInnerHeight);
    // Centred only after the new size is set, since the sum uses the final width: on a screen
    // 19200 wide, 9720 gives 4740.
    m_frame->SetLeft((m_ui.ScreenWidth() - m_frame->Width()) / 2);
    m_frame->SetTop((m_ui.ScreenHeight() - m_frame->Height()) / 2);
    PlaceChildren(0, 0);
    if (m_bResizedOnce)
        RaiseResize();
}

void frmMDIMain::ResizeMaximised() {
    const platform::Surface& menu = m_frmMenu->Window();
    // Stored even on the first resize, although the children are not moved then.
    m_ChildLeft = (m_frame->InnerWidth() - menu.Width()) / 2;
    m_ChildTop = (m_frame->InnerHeight() - menu.Height()) / 2;
    if (!m_bResizedOnce)
        return;
    // Each child gets the place that centres the menu, whatever its own size.
    PlaceChildren(m_ChildLeft, m_ChildTop);
    RaiseResize();
}

void frmMDIMain::PlaceChildren(float left, float top) {
    for (platform::Surface* child : m_frame->Surfaces()) {
        child->SetLeft(left);
        child->SetTop(top);
    }
}

void frmMDIMain::RaiseResize() {
    float width = m_frame->InnerWidth();
    float height = m_frame->InnerHeight();
    m_listener.Resize(width, height);
}

bool frmMDIMain::OnCloseRequest() {
    // The close is refused before anything has changed, so it can be asked for again later.
    if (g_bOpeningIsPlaying)
        return false;
    if (g_bUnloaded)
        return true;
    // Set before Shutdown, so that a close request raised while the listener shuts down is granted
    // at once and does not start a second shutdown.
    g_bUnloaded = true;
    m_frmMenu->Showme(false);
    m_listener.Shutdown();
    return true;
}

void frmMDIMain::ExitMenu() {
    // The result is dropped: if the close is refused, the menu simply stays.
    Unload();
}

void frmMDIMain::Products() {
    // A catalogue left from the previous visit is freed here, outside any call of its own.
    m_closedProducts.reset();
    // Stored before Start, because MainMenuClicked may arrive during Start and works on
    // m_Products.
    m_Products = std::make_unique<frmProducts>(m_ui, *m_frame, static_cast<frmProductsEvents&>(*this));
    m_Products->Window().SetLeft(m_ChildLeft);
    m_Products->Window().SetTop(m_ChildTop);
    m_frmMenu->Window().Hide();
    // Start raises MainMenuClicked itself when there is nothing to show.
    m_Products->Start(m_MenuPath, m_MenuPCX);
}

void frmMDIMain::MainMenuClicked() {
    m_Products->Window().Hide();
    m_frmMenu->Window().Show();
    // The move makes Catalogue() null at once but keeps the object alive, since this call may come
    // from inside it. It is freed by the next Products call or by the destructor.
    m_closedProducts = std::move(m_Products);
}

void frmMDIMain::UserID() {
    m_listener.UserID();
}

void frmMDIMain::GetProgressFileName(std::string& filename) {
    m_listener.GetProgressFileName(filename);
}

void frmMDIMain::Progress(float PercentDone) {
    m_listener.Progress(PercentDone);
}

void frmMDIMain::UpdateResource(const std::string& resalias, core::Variant& msg) {
    m_listener.QueryResource(resalias, 1, msg);
}

void frmMDIMain::LessonClick(const std::string& LessonID, const core::Variant& ToolId,
                             const core::Variant& ToolClass) {
    // Disabled before the lesson is asked for, so the menu takes no second click meanwhile.
    // EnableMenu brings back both the window and the pointer.
    m_frmMenu->Window().SetEnabled(false);
    m_ui.SetPointer(platform::PointerKind::Hourglass);
    m_listener.NeedLesson(LessonID, ToolId, ToolClass);
}

void frmMDIMain::ResourceEvent(const std::string& ResourceName, const core::Variant& msg) {
    // A copy is handed on, so whatever the listener does to the value does not reach the menu's
    // own message.
    core::Variant value = msg;
    m_listener.NeedResource(ResourceName, value);
}

} // namespace host
