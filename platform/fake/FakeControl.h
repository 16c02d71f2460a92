#pragma once

#include "platform/fake/FakeDesktop.h"
#include "platform/fake/FakeSurface.h"

#include <memory>
#include <string>
#include <utility>

namespace platform::fake {

// The part every fake control shares: name, place in pixels of its surface, visibility, stacking and handle,
// each call logged under the control's name. A new control stands at 0, 0, 100 x 100 pixels, visible, in
// front of the controls created before it.
template <class Interface> class FakeControl : public Interface {
public:
    FakeControl(std::shared_ptr<FakeDesktop> desktop, const FakeSurface& surface, std::string name)
        : m_desktop(std::move(desktop)), m_name(std::move(name)), m_handle(m_desktop->NewHandle()),
          m_surface(surface.Handle()) {
        m_desktop->Add(*this, m_surface);
    }
    ~FakeControl() override {
        LogCall("Destroy");
        m_desktop->Remove(*this);
    }
    FakeControl(const FakeControl&) = delete;
    FakeControl& operator=(const FakeControl&) = delete;

    const std::string& Name() const override { return m_name; }
    void SetLeft(int pixels) override {
        LogCall("SetLeft", pixels);
        m_left = pixels;
    }
    void SetTop(int pixels) override {
        LogCall("SetTop", pixels);
        m_top = pixels;
    }
    void SetWidth(int pixels) override {
        LogCall("SetWidth", pixels);
        m_width = pixels;
    }
    void SetHeight(int pixels) override {
        LogCall("SetHeight", pixels);
        m_height = pixels;
    }
    int Left() const override { return m_left; }
    int Top() const override { return m_top; }
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void SetVisible(bool visible) override {
        LogCall("SetVisible", visible);
        m_visible = visible;
    }
    bool Visible() const override { return m_visible; }
    void BringToFront() override {
        LogCall("BringToFront");
        m_desktop->BringToFront(*this);
    }
    WindowHandle Handle() const override { return m_handle; }
    // Focus and names are state the tests read; they stay out of the transcript.
    void SetFocus() override {
        if (FakeSurface* surface = Surface())
            surface->SetFocusedControl(m_name);
    }
    void SetAccessibleName(std::string_view name) override { m_accessibleName = name; }
    std::string AccessibleName() const override { return m_accessibleName; }

    // Test side.
    WindowHandle SurfaceHandle() const { return m_surface; }
    // The surface the control sits on; null once it is gone.
    FakeSurface* Surface() const { return m_desktop->FindSurface(m_surface); }
    // The top-left corner in screen pixels.
    Point ScreenOrigin() const {
        const FakeSurface* surface = Surface();
        const Point origin = surface ? surface->ClientOrigin() : Point{};
        return {origin.x + m_left, origin.y + m_top};
    }
    bool TakesInput() const {
        const FakeSurface* surface = Surface();
        return m_visible && surface && surface->TakesInput();
    }

protected:
    template <class... Args> void LogCall(std::string_view method, const Args&... args) const {
        m_desktop->Log().Call(m_name, method, args...);
    }
    template <class... Args> void LogEvent(std::string_view event, const Args&... args) const {
        m_desktop->Log().Event(m_name, event, args...);
    }
    FakeDesktop& Desktop() const { return *m_desktop; }

    // For sizes the control computes itself, such as a label sized to its text.
    void Resize(int width, int height) {
        m_width = width;
        m_height = height;
    }

private:
    std::shared_ptr<FakeDesktop> m_desktop;
    std::string m_name;
    WindowHandle m_handle;
    WindowHandle m_surface;
    int m_left = 0;
    int m_top = 0;
    int m_width = 100;
    int m_height = 100;
    bool m_visible = true;
    std::string m_accessibleName;
};

} // namespace platform::fake
