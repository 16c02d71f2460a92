// Checklist:
// - the operations of media::VideoPlayback, the one engine on FFmpeg: VideoReady, OpenMovie (53 for a
//   missing file, 0x80040265 with the reason for one that cannot be played), MovieLength in seconds,
//   PlayMovie returning at once, StopMovie (no MovieDone follows), CloseMovie; SetUseDirectDraw is stored
// - while playing, a timer of the user-interface thread takes the frame due and paints it (VideoWidget);
//   MovieDone once when playback ends by itself
// - SoundDevicePresent from the platform's QAudioSink device; VideoClick from VideoWidget; the Control
//   placement of QtControl

#include "platform/qt/QtVideoControl.h"

namespace platform::qt {

namespace {

// Often enough for a frame of a 30 fps movie to be painted within a few milliseconds of its time.
constexpr int kTickMs = 10;

} // namespace

QtVideoControl::QtVideoControl(QWidget& surface, std::string name, media::SoundOutputDevice& sound)
    : QtControl(std::move(name)), m_sound(sound), m_playback(sound),
      m_widget(DeferredOwner<VideoWidget>::Make(&surface)) {
    m_widget->setObjectName(QString::fromStdString(Name()));
    m_ticks.setInterval(kTickMs);
    QObject::connect(&m_ticks, &QTimer::timeout, [this] { Tick(); });
    m_widget->show();
}

QtVideoControl::~QtVideoControl() {
    m_listener = nullptr;
    m_ticks.stop();
    if (m_widget)
        m_widget->SetListener(nullptr);
}

void QtVideoControl::SetListener(VideoEvents* listener) {
    m_listener = listener;
    if (m_widget)
        m_widget->SetListener(listener);
}

void QtVideoControl::OpenMovie(std::string& path, double start) {
    m_ticks.stop();
    m_playback.OpenMovie(path, start);
}

// The third argument is accepted; the movie always plays in the control's own rectangle.
void QtVideoControl::PlayMovie(double start, double& end, bool) {
    m_playback.PlayMovie(start, end);
    m_ticks.start();
}

void QtVideoControl::StopMovie() {
    m_ticks.stop();
    m_playback.StopMovie();
}

void QtVideoControl::CloseMovie() {
    m_ticks.stop();
    m_playback.CloseMovie();
    if (m_widget)
        m_widget->ClearFrame();
}

void QtVideoControl::Tick() {
    media::VideoPlayback::Update update = m_playback.Tick();
    if (update.Frame && m_widget)
        m_widget->ShowFrame(std::move(update.Frame));
    if (!update.MovieDone)
        return;
    m_ticks.stop();
    if (m_listener)
        m_listener->OnMovieDone();
}

} // namespace platform::qt
