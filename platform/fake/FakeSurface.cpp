/*
 * Keeps a surface's state in plain fields, with no real window behind it. Setters that change its
 * place, size, look or state write a log line first and then store the value, while SetListener
 * stores without logging. The Fire functions log the event before passing it to the listener, so
 * whatever a handler logs comes after its cause; with no listener, the event is still logged. Hit
 * tests and screen positions are worked out on demand from the shared desktop, where the surface
 * is registered from construction to destruction.
 */
#include "platform/fake/FakeSurface.h"

#include "platform/common/Twips.h"
#include "platform/fake/FakeFrameWindow.h"

#include <cmath>

namespace platform::fake {

// The handle comes from the member m_desktop, as the parameter is already moved from; m_desktop
// must therefore stay declared before m_handle.
FakeSurface::FakeSurface(std::shared_ptr<FakeDesktop> desktop, WindowHandle frame, std::string name)
    : m_desktop(std::move(desktop)), m_name(std::move(name)), m_handle(m_desktop->NewHandle()),
      m_frame(frame) {
    m_desktop->Add(*this);
}

FakeSurface::~FakeSurface() {
    m_desktop->Log().Call(m_name, "Destroy");
    m_desktop->Remove(*this);
}

void FakeSurface::SetListener(SurfaceEvents* listener) {
    m_listener = listener;
}

void FakeSurface::SetLeft(float twips) {
    m_desktop->Log().Call(m_name, "SetLeft", twips);
    m_left = twips;
}

void FakeSurface::SetTop(float twips) {
    m_desktop->Log().Call(m_name, "SetTop", twips);
    m_top = twips;
}

// Derived from the pixel size, so 640 pixels at 15 twips each read as 9600.
float FakeSurface::Width() const {
    return static_cast<float>(m_pixelWidth * FakeDesktop::kTwipsPerPixel);
}
float FakeSurface::Height() const {
    return static_cast<float>(m_pixelHeight * FakeDesktop::kTwipsPerPixel);
}

void FakeSurface::SetPixelSize(int width, int height) {
    m_desktop->Log().Call(m_name, "SetPixelSize", width, height);
    m_pixelWidth = width;
    m_pixelHeight = height;
}

void FakeSurface::Show() {
    m_desktop->Log().Call(m_name, "Show");
    m_visible = true;
}

void FakeSurface::Hide() {
    m_desktop->Log().Call(m_name, "Hide");
    m_visible = false;
}

void FakeSurface::SetEnabled(bool enabled) {
    m_desktop->Log().Call(m_name, "SetEnabled", enabled);
    m_enabled = enabled;
}

void FakeSurface::SetPicture(PicturePtr picture) {
    m_desktop->Log().Call(m_name, "SetPicture", PictureText(picture));
    m_picture = std::move(picture);
}

Point FakeSurface::ClientOrigin() const {
    const FakeFrameWindow* frame = m_desktop->FindFrame(m_frame);
    const Point frameOrigin = frame ? frame->ClientOrigin() : Point{};
    // The offset is held in twips and the frame's origin in pixels: 150 twips in a frame at x 100
    // gives 110.
    return {frameOrigin.x + common::Twips::ToPixels(m_left, FakeDesktop::kTwipsPerPixel),
            frameOrigin.y + common::Twips::ToPixels(m_top, FakeDesktop::kTwipsPerPixel)};
}

WindowHandle FakeSurface::ChildAt(Point client) const {
    // The right and bottom edges are outside: at width 640, x 639 is the last hit.
    if (client.x < 0 || client.y < 0 || client.x >= m_pixelWidth || client.y >= m_pixelHeight)
        return 0;
    const FakeDesktop::Child* front = nullptr;
    // The desktop lists the controls of every surface, hence the test on child.surface below. On
    // equal stacking the one met first stays in front.
    for (const FakeDesktop::Child& child : m_desktop->Children()) {
        const Control& control = *child.control;
        const bool under = control.Visible() && client.x >= control.Left() && client.y >= control.Top() &&
                           client.x < control.Left() + control.Width() &&
                           client.y < control.Top() + control.Height();
        if (child.surface == m_handle && under && (!front || child.stacking > front->stacking))
            front = &child;
    }
    return front ? front->control->Handle() : m_handle;
}

void FakeSurface::FireClick() {
    m_desktop->Log().Event(m_name, "Click");
    if (m_listener)
        m_listener->OnClick();
}

void FakeSurface::FireMouseMove(float x, float y) {
    m_desktop->Log().Event(m_name, "MouseMove", x, y);
    if (m_listener)
        m_listener->OnMouseMove(0, 0, x, y);
}

int FakeSurface::FireKeyDown(int keyCode, int shift) {
    m_desktop->Log().Event(m_name, "KeyDown", keyCode, shift);
    if (m_listener)
        m_listener->OnKeyDown(keyCode, shift);
    // The handler may have changed the code, but the log line above keeps the one that was sent.
    return keyCode;
}

std::string FakeSurface::FireKeyPress(std::string text) {
    m_desktop->Log().Event(m_name, "KeyPress", text);
    if (m_listener)
        m_listener->OnKeyPress(text);
    return text;
}

} // namespace platform::fake
