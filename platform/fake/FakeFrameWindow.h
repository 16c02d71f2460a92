#pragma once

#include "platform/FrameWindow.h"
#include "platform/fake/FakeDesktop.h"

#include <memory>
#include <string>

namespace platform::fake {

// The frame window as a rectangle with a state. Geometry model, in twips:
// - Normal: the rectangle the host set (default 0, 0, 9720 x 7620, so the client area is 9600 x 7200).
// - Maximised: the whole screen at 0, 0; the normal rectangle is kept for restoring.
// - Minimised: reports the normal rectangle.
// The client area is the outer size less a fixed frame: 60 twips on each side and 60 at the bottom when the
// sizing border or the caption bar is on, and the caption bar's 300 more at the top; no frame without both.
// The client edge is recorded only. Setting a place or size while maximised or minimised changes the normal
// rectangle. No host call raises OnResize: resizes and state changes by the learner come from FireResize and
// SetStateByUser.
class FakeFrameWindow final : public FrameWindow {
public:
    static constexpr float kBorderTwips = 60;
    static constexpr float kCaptionTwips = 300;
    static constexpr const char* kName = "frmMDIMain";

    explicit FakeFrameWindow(std::shared_ptr<FakeDesktop> desktop);
    ~FakeFrameWindow() override;
    FakeFrameWindow(const FakeFrameWindow&) = delete;
    FakeFrameWindow& operator=(const FakeFrameWindow&) = delete;

    void SetListener(FrameWindowEvents* listener) override;
    void SetCaption(std::string_view caption) override;
    void Show() override;
    bool Visible() const override { return m_visible; }
    // Asks the listener, which may refuse; without a listener the window closes.
    bool Close() override;
    void SetWindowState(WindowState state) override;
    WindowState GetWindowState() const override { return m_state; }
    void SetSizingBorder(bool on) override;
    void SetCaptionBar(bool on) override;
    void SetClientEdge(bool on) override;
    void SetLeft(float twips) override;
    void SetTop(float twips) override;
    void SetWidth(float twips) override;
    void SetHeight(float twips) override;
    float Left() const override;
    float Top() const override;
    float Width() const override;
    float Height() const override;
    float InnerWidth() const override;
    float InnerHeight() const override;
    std::vector<Surface*> Surfaces() const override;
    WindowHandle Handle() const override { return m_handle; }

    // Test side.
    const std::string& Name() const { return m_name; }
    const std::string& Caption() const { return m_caption; }
    bool SizingBorder() const { return m_sizingBorder; }
    bool CaptionBar() const { return m_captionBar; }
    bool ClientEdge() const { return m_clientEdge; }
    // True once a close was accepted, until the window is shown again.
    bool Closed() const { return m_closed; }
    // The top-left corner of the client area in screen pixels.
    Point ClientOrigin() const;

    // The desktop resized the window: raises OnResize.
    void FireResize();
    // The learner maximised, minimised or restored the window: the state and sizes change, then OnResize.
    void SetStateByUser(WindowState state);
    // The desktop asks the window to close (its close button): true when it closed.
    bool RequestClose();

private:
    bool AskToClose();
    float SideFrame() const;
    float TopFrame() const;

    std::shared_ptr<FakeDesktop> m_desktop;
    std::string m_name = kName;
    WindowHandle m_handle;
    FrameWindowEvents* m_listener = nullptr;
    std::string m_caption;
    bool m_visible = false;
    bool m_closed = false;
    WindowState m_state = WindowState::Normal;
    bool m_sizingBorder = true;
    bool m_captionBar = true;
    bool m_clientEdge = true;
    float m_left = 0;
    float m_top = 0;
    float m_width = 9720;
    float m_height = 7620;
};

} // namespace platform::fake
