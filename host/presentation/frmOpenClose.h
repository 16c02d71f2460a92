#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <string>

namespace host {

class frmOpenCloseEvents {
public:
    // The presentation is over or was skipped.
    virtual void Finished() = 0;

protected:
    ~frmOpenCloseEvents() = default;
};

// Plays the opening movie at start (a click skips it) and the closing movie at exit, on a 640 x 480 child
// window of the main window. The window shows before the movie loads, so the opening can be skipped from the
// moment it is seen.
class frmOpenClose final : private platform::VideoEvents,
                           private platform::SurfaceEvents,
                           private platform::TimerEvents {
public:
    // Raised by Start when no movie can be played.
    static constexpr std::int32_t kCannotPlay = static_cast<std::int32_t>(0x80040201u);

    frmOpenClose(platform::Platform& ui, platform::FrameWindow& frame, frmOpenCloseEvents& listener);
    ~frmOpenClose();

    // Starts the presentation and returns while the movie plays; failures are raised as core::Error.
    void Start(std::string GraphicPath, bool IsOpen);
    // Takes the window off the screen; the owner releases the object afterwards.
    void Unload();

    platform::Surface& Window() { return *m_window; }

private:
    void FinishPresentation();
    std::string FileInGraphicFolder(const char* name) const;

    void OnMovieDone() override;
    void OnVideoClick() override;
    void OnClick() override;
    void OnMouseMove(int, int, float, float) override {}
    void OnKeyDown(int& keyCode, int shift) override;
    void OnTimer() override;

    platform::Platform& m_ui;
    frmOpenCloseEvents& m_listener;
    std::unique_ptr<platform::Surface> m_window;
    std::unique_ptr<platform::VideoControl> m_ctlVideo;
    std::unique_ptr<platform::Timer> m_ctlTimerVideo;
    bool m_isOpening = false;
    std::string m_graphicFolder;
    bool m_playing = false;
    bool m_finished = false;
    // While the video control loads the movie, which may let events in: a click then only asks for the skip.
    bool m_loading = false;
    bool m_skipAsked = false;
};

} // namespace host
