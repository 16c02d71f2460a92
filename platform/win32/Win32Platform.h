#pragma once

// Checklist:
// - OLE and the common controls (tree view, tooltips) set up for the program's life
// - creates frame windows, surfaces, labels, trees, picture buttons, video controls (sound through one
//   Win32SoundOutputDevice), recognisers, timers
// - LoadPicture (Win32PictureLoader: BMP, ICO, CUR, PCX, JPEG, GIF, PNG)
// - MessageBox: the asked buttons and icon, modal over the shown frame, the clicked button as the answer
// - the application-wide pointer: default, hourglass, a picture (a cursor file with its hot spot and mask)
// - screen size and twips per pixel; ProcessEvents and WaitUntil; Run until the frame closes; the surfaces'
// key preview
//   in every message loop
// - CursorPos, ScreenToClient, ChildWindowFromPoint (the direct visible child window at the point)
// - OpenDocument through platform::system::ShellOpen

#include "platform/Platform.h"
#include "platform/win32/Win32SoundOutputDevice.h"
#include "platform/win32/WindowsApi.h"

#include <functional>
#include <optional>

namespace platform::win32 {

class Win32Platform : public Platform {
public:
    Win32Platform();
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    std::unique_ptr<FrameWindow> CreateFrameWindow() override;
    std::unique_ptr<Surface> CreateSurface(FrameWindow& frame, std::string name) override;
    std::unique_ptr<Label> CreateLabel(Surface& surface, std::string name) override;
    std::unique_ptr<TextBox> CreateTextBox(Surface& surface, std::string name) override;
    std::unique_ptr<TreeView> CreateTreeView(Surface& surface, std::string name) override;
    std::unique_ptr<PictureButton> CreatePictureButton(Surface& surface, std::string name) override;
    std::unique_ptr<VideoControl> CreateVideoControl(Surface& surface, std::string name) override;
    std::unique_ptr<SpeechRecognizer> CreateSpeechRecognizer(Surface& surface, std::string name) override;
    std::unique_ptr<SoundRecorder> CreateSoundRecorder() override;
    std::unique_ptr<Timer> CreateTimer(std::string name, TimerEvents& listener) override;

    PicturePtr LoadPicture(const std::filesystem::path& file) override;

    MessageAnswer MessageBox(std::string_view caption, std::string_view text, MessageButtons buttons,
                             MessageIcon icon) override;

    void SetPointer(PointerKind kind) override;
    PointerKind Pointer() const override { return m_pointer; }
    void SetPointerPicture(PicturePtr picture) override;

    float ScreenWidth() const override;
    float ScreenHeight() const override;
    float TwipsPerPixelX() const override;
    float TwipsPerPixelY() const override;

    void ProcessEvents() override;
    void WaitUntil(const std::function<bool()>& done) override;
    int Run() override;

    Point CursorPos() const override;
    Point ScreenToClient(WindowHandle window, Point screen) const override;
    WindowHandle ChildWindowFromPoint(WindowHandle window, Point client) const override;

    bool OpenDocument(const std::filesystem::path& document) override;

    // One message through the surfaces' key preview, then to its window.
    static void Dispatch(MSG& message);
    // Runs a window's handler; an error escaping it is shown instead of unwinding into the system.
    static LRESULT Guarded(const std::function<LRESULT()>& handler);

private:
    void ApplyPointer();

    bool m_oleInitialised = false;
    // The frame closed while the host waited in ProcessEvents or WaitUntil: Run ends at once with this
    // status.
    std::optional<int> m_quit;
    PointerKind m_pointer = PointerKind::Default;
    PicturePtr m_pointerPicture;
    Win32SoundOutputDevice m_sound;
};

} // namespace platform::win32
