#pragma once

// Checklist:
// - a borderless child window of the frame, 640 x 480 pixels, painted with its picture (none: the system's
//   button-face colour)
// - SetLeft, SetTop, Left, Top, Width, Height in twips of the frame's client area; SetPixelSize
// - Show (on top of the other surfaces, taking the keyboard when none of its controls has it), Hide, Visible
// - SetEnabled / Enabled through EnableWindow: a disabled surface and its controls take no input
// - clicks and pointer moves over the bare surface; keys before its controls (the message loop's preview)
// - FocusedControlName; Handle; PaintBackground for controls that let the surface show through

#include "platform/Surface.h"
#include "platform/win32/Win32Picture.h"
#include "platform/win32/Window.h"

#include <memory>

namespace platform::win32 {

class Win32FrameWindow;

class Win32Surface : public Surface, public Window {
public:
    Win32Surface(Win32FrameWindow& frame, std::string name);
    ~Win32Surface() override;

    const std::string& Name() const override { return m_name; }
    void SetListener(SurfaceEvents* listener) override { m_listener = listener; }

    void SetLeft(float twips) override;
    void SetTop(float twips) override;
    float Left() const override;
    float Top() const override;
    float Width() const override;
    float Height() const override;
    void SetPixelSize(int width, int height) override;

    void Show() override;
    void Hide() override;
    bool Visible() const override;
    void SetEnabled(bool enabled) override;
    bool Enabled() const override;

    void SetPicture(PicturePtr picture) override;
    std::string FocusedControlName() const override;
    WindowHandle Handle() const override { return reinterpret_cast<WindowHandle>(Hwnd()); }

    bool PreviewsKeys() const override { return true; }
    void PreviewKey(int& keyCode, int shift) override;
    void PreviewText(std::string& text) override;

    // Paints what the surface shows under a child window placed at origin (surface pixels) into its DC.
    void PaintBackground(HDC target, POINT origin) const;
    // The surface that a child window lies on, or null.
    static Win32Surface* SurfaceOf(HWND child);

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    RECT Place() const;
    void Paint();

    std::string m_name;
    Win32FrameWindow* m_frame;
    SurfaceEvents* m_listener = nullptr;
    std::shared_ptr<const Win32Picture> m_picture;
    bool m_pressed = false;
};

} // namespace platform::win32
