/*
 * Models a top-level window as plain fields and derives its outer size, inner size and client
 * origin from them on request. The property setters log a call on the shared desktop's log and
 * store the value without telling the listener, while the methods that play the learner's part log
 * an event first and then reach the listener. Both ways of closing meet in AskToClose, where the
 * listener may refuse. The window is registered with the desktop from construction to destruction,
 * and surfaces are tied to it only by its handle.
 */
#include "platform/fake/FakeFrameWindow.h"

#include "platform/common/Twips.h"
#include "platform/fake/FakeSurface.h"

#include <algorithm>
#include <cmath>

namespace platform::fake {
namespace {

int TwipsToPixels(float twips) {
    return common::Twips::ToPixels(twips, FakeDesktop::kTwipsPerPixel);
}

} // namespace

// m_desktop is declared before m_handle, so the moved pointer is already in place when NewHandle
// is called through it.
FakeFrameWindow::FakeFrameWindow(std::shared_ptr<FakeDesktop> desktop)
    : m_desktop(std::move(desktop)), m_handle(m_desktop->NewHandle()) {
    m_desktop->Add(*this);
}

FakeFrameWindow::~FakeFrameWindow() {
    m_desktop->Log().Call(m_name, "Destroy");
    m_desktop->Remove(*this);
}

void FakeFrameWindow::SetListener(FrameWindowEvents* listener) {
    m_listener = listener;
}

void FakeFrameWindow::SetCaption(std::string_view caption) {
    m_desktop->Log().Call(m_name, "SetCaption", caption);
    m_caption = caption;
}

void FakeFrameWindow::Show() {
    m_desktop->Log().Call(m_name, "Show");
    m_visible = true;
    m_closed = false;
}

// Differs from RequestClose only in the log entry, a host call here and an event there; the
// listener is asked in both.
bool FakeFrameWindow::Close() {
    m_desktop->Log().Call(m_name, "Close");
    return AskToClose();
}

void FakeFrameWindow::SetWindowState(WindowState state) {
    m_desktop->Log().Call(m_name, "SetWindowState", state);
    m_state = state;
}

void FakeFrameWindow::SetSizingBorder(bool on) {
    m_desktop->Log().Call(m_name, "SetSizingBorder", on);
    m_sizingBorder = on;
}

void FakeFrameWindow::SetCaptionBar(bool on) {
    m_desktop->Log().Call(m_name, "SetCaptionBar", on);
    m_captionBar = on;
}

void FakeFrameWindow::SetClientEdge(bool on) {
    m_desktop->Log().Call(m_name, "SetClientEdge", on);
    m_clientEdge = on;
}

void FakeFrameWindow::SetLeft(float twips) {
    m_desktop->Log().Call(m_name, "SetLeft", twips);
    m_left = twips;
}

void FakeFrameWindow::SetTop(float twips) {
    m_desktop->Log().Call(m_name, "SetTop", twips);
    m_top = twips;
}

void FakeFrameWindow::SetWidth(float twips) {
    m_desktop->Log().Call(m_name, "SetWidth", twips);
    m_width = twips;
}

void FakeFrameWindow::SetHeight(float twips) {
    m_desktop->Log().Call(m_name, "SetHeight", twips);
    m_height = twips;
}

float FakeFrameWindow::Left() const {
    return m_state == WindowState::Maximised ? 0 : m_left;
}
float FakeFrameWindow::Top() const {
    return m_state == WindowState::Maximised ? 0 : m_top;
}

// The screen is kept in pixels, so the maximised size is scaled to twips, while m_width stays
// untouched for the return to normal.
float FakeFrameWindow::Width() const {
    if (m_state == WindowState::Maximised)
        return static_cast<float>(m_desktop->ScreenWidthPixels() * FakeDesktop::kTwipsPerPixel);
    return m_width;
}

float FakeFrameWindow::Height() const {
    if (m_state == WindowState::Maximised)
        return static_cast<float>(m_desktop->ScreenHeightPixels() * FakeDesktop::kTwipsPerPixel);
    return m_height;
}

// The clamp matters for tiny windows: a width of 100 with the 60 twip border would give 100 - 120
// = -20, and reports 0.
float FakeFrameWindow::InnerWidth() const {
    return std::max(0.0f, Width() - 2 * SideFrame());
}
// The bottom border is as thick as a side one, hence SideFrame: 7620 - 360 - 60 = 7200.
float FakeFrameWindow::InnerHeight() const {
    return std::max(0.0f, Height() - TopFrame() - SideFrame());
}

// Keeps the order of the desktop's list, which ChildWindowFromPoint relies on when it walks the
// result backwards. The pointers do not own the surfaces.
std::vector<Surface*> FakeFrameWindow::Surfaces() const {
    std::vector<Surface*> surfaces;
    for (FakeSurface* surface : m_desktop->Surfaces()) {
        if (surface->FrameHandle() == m_handle)
            surfaces.push_back(surface);
    }
    return surfaces;
}

// Position and frame are added in twips first, so the sum is converted to pixels once.
Point FakeFrameWindow::ClientOrigin() const {
    return {TwipsToPixels(Left() + SideFrame()), TwipsToPixels(Top() + TopFrame())};
}

void FakeFrameWindow::FireResize() {
    m_desktop->Log().Event(m_name, "Resize");
    if (m_listener)
        m_listener->OnResize();
}

void FakeFrameWindow::SetStateByUser(WindowState state) {
    m_desktop->Log().Event(m_name, "WindowState", state);
    // Set before the listener is called, so that a handler reading Width or InnerWidth already
    // gets the sizes of the new state.
    m_state = state;
    if (m_listener)
        m_listener->OnResize();
}

bool FakeFrameWindow::RequestClose() {
    m_desktop->Log().Event(m_name, "CloseRequest");
    return AskToClose();
}

// A refusal leaves visibility and the closed flag as they were. With no listener the condition
// short-circuits and the close goes through.
bool FakeFrameWindow::AskToClose() {
    if (m_listener && !m_listener->OnCloseRequest()) {
        m_desktop->Log().Event(m_name, "CloseRefused");
        return false;
    }
    m_visible = false;
    m_closed = true;
    m_desktop->Log().Event(m_name, "Closed");
    return true;
}

float FakeFrameWindow::SideFrame() const {
    return m_sizingBorder || m_captionBar ? kBorderTwips : 0;
}
// The caption bar also brings the border with it, so the top is 60 + 300 = 360 even when the
// sizing border is off.
float FakeFrameWindow::TopFrame() const {
    return SideFrame() + (m_captionBar ? kCaptionTwips : 0);
}

} // namespace platform::fake
