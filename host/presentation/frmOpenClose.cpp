#include "host/presentation/frmOpenClose.h"

#include "core/Error.h"
#include "host/startup/modMain.h"
#include "platform/system/FileSystem.h"
#include "platform/system/Utf8Path.h"

namespace host {

frmOpenClose::frmOpenClose(platform::Platform& ui, platform::FrameWindow& frame, frmOpenCloseEvents& listener)
    : m_ui(ui), m_listener(listener), m_window(ui.CreateSurface(frame, "frmOpenClose")),
      m_ctlVideo(ui.CreateVideoControl(*m_window, "ctlVideo")),
      m_ctlTimerVideo(ui.CreateTimer("ctlTimerVideo", *this)) {
    m_window->SetListener(this);
    m_ctlVideo->SetListener(this);
    m_ctlTimerVideo->SetInterval(1);
    m_ctlTimerVideo->SetEnabled(false);
}

frmOpenClose::~frmOpenClose() {
    // The controls are destroyed only after this body, so they are detached first and cannot raise
    // events into a partly destroyed object.
    m_ctlVideo->SetListener(nullptr);
    m_window->SetListener(nullptr);
}

void frmOpenClose::Start(std::string GraphicPath, bool IsOpen) {
    m_isOpening = IsOpen;
    m_finished = false;
    if (GraphicPath.empty() || GraphicPath.back() != platform::system::kPathSeparator)
        GraphicPath += platform::system::kPathSeparator;
    m_graphicFolder = std::move(GraphicPath);

    m_window->SetPicture(m_ui.LoadPicture(
        platform::system::PathFromUtf8(FileInGraphicFolder(IsOpen ? "introbkgd.bmp" : "closebkgd.bmp"))));
    m_ctlVideo->BringToFront();
    m_ctlVideo->SetLeft(0);
    m_ctlVideo->SetTop(69);
    m_ctlVideo->SetWidth(640);
    m_ctlVideo->SetHeight(307);
    m_ctlVideo->SetVisible(true);
    if (IsOpen) {
        m_ctlVideo->SetUseDirectDraw(!g_bDisableDirectDraw);
        if (!m_ctlVideo->VideoReady())
            throw core::Error(kCannotPlay, "The video engine cannot play movies");
    }

    m_window->Show();
    m_ui.ProcessEvents();
    // A click on the window as it appeared has skipped the opening already: nothing is left to load.
    if (m_finished)
        return;
    std::string movie = FileInGraphicFolder(IsOpen ? "opening.mov" : "closing.mov");
    m_loading = true;
    m_skipAsked = false;
    try {
        m_ctlVideo->OpenMovie(movie, 0);
    } catch (...) {
        m_loading = false;
        throw;
    }
    m_loading = false;
    // Clicked while the movie loaded: skipped as soon as it could start.
    if (m_skipAsked) {
        FinishPresentation();
        return;
    }
    double length = m_ctlVideo->MovieLength();
    m_ctlVideo->PlayMovie(0, length, true);
    m_playing = true;
}

void frmOpenClose::Unload() {
    // A tick still pending from a movie end or click would otherwise call the listener after the
    // window is gone.
    m_ctlTimerVideo->SetEnabled(false);
    m_window->Hide();
}

void frmOpenClose::FinishPresentation() {
    if (m_playing)
        m_ctlVideo->StopMovie();
    m_playing = false;
    m_ctlVideo->CloseMovie();
    m_finished = true;
    m_listener.Finished();
}

std::string frmOpenClose::FileInGraphicFolder(const char* name) const {
    return m_graphicFolder + name;
}

// The end of the movie and a click on it only arm the one-shot timer: the presentation finishes from its
// tick, outside the video control's own event.
void frmOpenClose::OnMovieDone() {
    m_playing = false;
    m_ctlTimerVideo->SetEnabled(true);
}

void frmOpenClose::OnVideoClick() {
    if (!m_isOpening)
        return;
    if (m_loading)
        m_skipAsked = true;
    else
        m_ctlTimerVideo->SetEnabled(true);
}

// Escape or Space skips the opening as a click on the movie does.
void frmOpenClose::OnKeyDown(int& keyCode, int shift) {
    if (!m_isOpening || shift != 0 || (keyCode != platform::kKeyEscape && keyCode != platform::kKeySpace))
        return;
    keyCode = 0;
    OnVideoClick();
}

void frmOpenClose::OnClick() {
    if (!m_isOpening)
        return;
    if (m_loading)
        m_skipAsked = true;
    else
        FinishPresentation();
}

void frmOpenClose::OnTimer() {
    m_ctlTimerVideo->SetEnabled(false);
    FinishPresentation();
}

} // namespace host
