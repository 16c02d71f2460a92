#pragma once

#include "platform/Control.h"
#include "platform/Types.h"
#include "platform/fake/CallLog.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::fake {

class FakeFrameWindow;
class FakeSurface;
class FakeSpeechRecognizer;
class FakeTimer;

// What every fake object of one platform shares: the transcript, the handle counter, the clock, the screen
// and the registers of live objects that lookups, hit tests and timers walk. Objects add themselves when
// created and remove themselves when destroyed, so the registers never hold a dangling pointer. Every
// register keeps creation order.
class FakeDesktop {
public:
    static constexpr int kTwipsPerPixel = 15;

    // A control with the surface it sits on and its place in the stacking order (higher is nearer the front).
    struct Child {
        Control* control;
        WindowHandle surface;
        int stacking;
    };

    CallLog& Log() { return m_log; }
    WindowHandle NewHandle() { return ++m_lastHandle; }

    int ScreenWidthPixels() const { return m_screenWidth; }
    int ScreenHeightPixels() const { return m_screenHeight; }
    void SetScreenSize(int widthPixels, int heightPixels);
    Point CursorPos() const { return m_cursor; }
    void SetCursorPos(Point screen) { m_cursor = screen; }

    // Milliseconds since the platform was created; only the test moves it.
    std::int64_t Now() const { return m_now; }
    void SetNow(std::int64_t milliseconds) { m_now = milliseconds; }

    void Add(FakeFrameWindow& frame);
    void Remove(const FakeFrameWindow& frame);
    void Add(FakeSurface& surface);
    void Remove(const FakeSurface& surface);
    void Add(Control& control, WindowHandle surface);
    void Remove(const Control& control);
    void Add(FakeTimer& timer);
    void Remove(const FakeTimer& timer);
    void Add(FakeSpeechRecognizer& recognizer);
    void Remove(const FakeSpeechRecognizer& recognizer);

    const std::vector<FakeFrameWindow*>& Frames() const { return m_frames; }
    const std::vector<FakeSurface*>& Surfaces() const { return m_surfaces; }
    const std::vector<Child>& Children() const { return m_children; }
    const std::vector<FakeTimer*>& Timers() const { return m_timers; }
    const std::vector<FakeSpeechRecognizer*>& Recognizers() const { return m_recognizers; }

    FakeFrameWindow* FindFrame(WindowHandle handle) const;
    FakeSurface* FindSurface(WindowHandle handle) const;
    const Child* FindChild(WindowHandle handle) const;
    bool IsLive(const FakeTimer& timer) const;

    void BringToFront(const Control& control);

    // Picture files, by the name a picture-button control is given, that it fails to load.
    void SetButtonPictureMissing(std::string fileName) {
        m_missingButtonPictures.insert(std::move(fileName));
    }
    bool IsButtonPictureMissing(std::string_view fileName) const {
        return m_missingButtonPictures.contains(std::string(fileName));
    }

private:
    CallLog m_log;
    WindowHandle m_lastHandle = 0;
    int m_lastStacking = 0;
    int m_screenWidth = 1024;
    int m_screenHeight = 768;
    Point m_cursor;
    std::int64_t m_now = 0;
    std::vector<FakeFrameWindow*> m_frames;
    std::vector<FakeSurface*> m_surfaces;
    std::vector<Child> m_children;
    std::vector<FakeTimer*> m_timers;
    std::vector<FakeSpeechRecognizer*> m_recognizers;
    std::set<std::string> m_missingButtonPictures;
};

} // namespace platform::fake
