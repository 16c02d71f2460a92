#pragma once

#include "platform/FrameWindow.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/SoundRecorder.h"
#include "platform/SpeechRecognizer.h"
#include "platform/Surface.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "platform/TreeView.h"
#include "platform/Types.h"
#include "platform/VideoControl.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Everything the host takes from the desktop. One instance for the program's life; all calls on the one
// user-interface thread. Backends: platform/qt (Qt 6 Widgets and Multimedia), platform/fake (tests).
// Objects are owned by the unique_ptr returned; a control must not outlive its surface, nor a surface its
// frame.
class Platform {
public:
    virtual ~Platform() = default;

    virtual std::unique_ptr<FrameWindow> CreateFrameWindow() = 0;
    virtual std::unique_ptr<Surface> CreateSurface(FrameWindow& frame, std::string name) = 0;
    virtual std::unique_ptr<Label> CreateLabel(Surface& surface, std::string name) = 0;
    virtual std::unique_ptr<TextBox> CreateTextBox(Surface& surface, std::string name) = 0;
    virtual std::unique_ptr<TreeView> CreateTreeView(Surface& surface, std::string name) = 0;
    virtual std::unique_ptr<PictureButton> CreatePictureButton(Surface& surface, std::string name) = 0;
    virtual std::unique_ptr<VideoControl> CreateVideoControl(Surface& surface, std::string name) = 0;
    virtual std::unique_ptr<SpeechRecognizer> CreateSpeechRecognizer(Surface& surface, std::string name) = 0;
    virtual std::unique_ptr<Timer> CreateTimer(std::string name, TimerEvents& listener) = 0;
    virtual std::unique_ptr<SoundRecorder> CreateSoundRecorder() = 0;

    // Throws core::Error 53 for a missing file and 481 "Invalid picture" for one that cannot be read.
    virtual PicturePtr LoadPicture(const std::filesystem::path& file) = 0;

    // A modal message box; the caption is given by the caller.
    virtual MessageAnswer MessageBox(std::string_view caption, std::string_view text, MessageButtons buttons,
                                     MessageIcon icon) = 0;

    virtual void SetPointer(PointerKind kind) = 0;
    virtual PointerKind Pointer() const = 0;
    virtual void SetPointerPicture(PicturePtr picture) = 0;

    virtual float ScreenWidth() const = 0; // twips
    virtual float ScreenHeight() const = 0;
    virtual float TwipsPerPixelX() const = 0;
    virtual float TwipsPerPixelY() const = 0;

    // Lets pending user-interface events run once, without waiting for any.
    virtual void ProcessEvents() = 0;
    // Runs user-interface events until done() holds, asking it again after each batch and sleeping while
    // nothing is pending: a wait costs no more than the idle event loop. Qt: processEvents with
    // WaitForMoreEvents; Windows: MsgWaitForMultipleObjectsEx; the fake runs what is posted, as
    // ProcessEvents.
    virtual void WaitUntil(const std::function<bool()>& done) = 0;
    // Runs the event loop until the last frame window has closed.
    virtual int Run() = 0;

    virtual Point CursorPos() const = 0; // screen pixels
    virtual Point ScreenToClient(WindowHandle window, Point screen) const = 0;
    // The direct child of window at a client point: window itself when no child is there, 0 outside it.
    virtual WindowHandle ChildWindowFromPoint(WindowHandle window, Point client) const = 0;

    // Opens a document with the program the desktop associates with it; failures are the caller's to ignore.
    virtual bool OpenDocument(const std::filesystem::path& document) = 0;
};

} // namespace platform
