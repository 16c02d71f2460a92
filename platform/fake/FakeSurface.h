#pragma once

#include "platform/Surface.h"
#include "platform/fake/FakeDesktop.h"

#include <memory>
#include <string>

namespace platform::fake {

// A child window of the frame: 640 x 480 pixels until resized, at 0, 0 of the frame's client area, hidden
// until shown, enabled. Fire* deliver whatever the surface's state: a test that plays the desktop's refusal
// of input to a hidden or disabled window checks TakesInput first.
class FakeSurface final : public Surface {
public:
    FakeSurface(std::shared_ptr<FakeDesktop> desktop, WindowHandle frame, std::string name);
    ~FakeSurface() override;
    FakeSurface(const FakeSurface&) = delete;
    FakeSurface& operator=(const FakeSurface&) = delete;

    const std::string& Name() const override { return m_name; }
    void SetListener(SurfaceEvents* listener) override;
    void SetLeft(float twips) override;
    void SetTop(float twips) override;
    float Left() const override { return m_left; }
    float Top() const override { return m_top; }
    float Width() const override;
    float Height() const override;
    void SetPixelSize(int width, int height) override;
    void Show() override;
    void Hide() override;
    bool Visible() const override { return m_visible; }
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return m_enabled; }
    void SetPicture(PicturePtr picture) override;
    std::string FocusedControlName() const override { return m_focused; }
    WindowHandle Handle() const override { return m_handle; }

    // Test side.
    int PixelWidth() const { return m_pixelWidth; }
    int PixelHeight() const { return m_pixelHeight; }
    const PicturePtr& Picture() const { return m_picture; }
    WindowHandle FrameHandle() const { return m_frame; }
    bool TakesInput() const { return m_visible && m_enabled; }
    // The top-left corner in screen pixels; from 0, 0 when the frame is gone.
    Point ClientOrigin() const;
    // The frontmost visible control at a point of the surface, else the surface itself; 0 outside it.
    WindowHandle ChildAt(Point client) const;

    // Names the control that has the keyboard focus; empty for none.
    void SetFocusedControl(std::string name) { m_focused = std::move(name); }
    void FireClick();
    // The pointer moved over the bare surface, no button down.
    void FireMouseMove(float x, float y);
    // The surface's key preview; returns the key code as the handler left it (0: the key is kept from the
    // control).
    int FireKeyDown(int keyCode, int shift);
    // A typed text (UTF-8); returns it as the handler left it (empty: kept from the control).
    std::string FireKeyPress(std::string text);

private:
    std::shared_ptr<FakeDesktop> m_desktop;
    std::string m_name;
    WindowHandle m_handle;
    WindowHandle m_frame;
    SurfaceEvents* m_listener = nullptr;
    float m_left = 0;
    float m_top = 0;
    int m_pixelWidth = 640;
    int m_pixelHeight = 480;
    bool m_visible = false;
    bool m_enabled = true;
    PicturePtr m_picture;
    std::string m_focused;
};

} // namespace platform::fake
