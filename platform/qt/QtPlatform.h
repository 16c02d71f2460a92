#pragma once

// Checklist:
// - owns the QApplication unless one exists already (integer scale factors, so 640 x 480 surfaces and their
//   pictures stay sharp on high-DPI screens)
// - creates frame windows, surfaces, labels, trees, picture buttons, video controls (sound through one
//   QtSoundOutputDevice), recognisers, timers
// - LoadPicture (PictureLoader: BMP, PNG, JPEG, GIF, ICO, CUR and PCX)
// - MessageBox: the asked buttons and icon, the clicked button as the answer
// - the application-wide pointer: default, hourglass, a picture (one override cursor, never stacked)
// - screen size and twips per pixel; ProcessEvents and WaitUntil; Run until the frame closes
// - CursorPos, ScreenToClient, ChildWindowFromPoint (the direct child widget at the point)
// - OpenDocument through platform::system::ShellOpen

#include "platform/Platform.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtSoundOutputDevice.h"

#include <memory>

class QApplication;

namespace platform::qt {

class QtPlatform : public Platform {
public:
    // argc and argv must outlive the platform, as Qt keeps them.
    QtPlatform(int& argc, char** argv);
    ~QtPlatform() override;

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

private:
    void ApplyPointer();
    QCursor PointerCursor() const;

    std::unique_ptr<QApplication> m_application;
    QtSoundOutputDevice m_sound;
    PointerKind m_pointer = PointerKind::Default;
    std::shared_ptr<const QtPicture> m_pointerPicture;
};

} // namespace platform::qt
