// Checklist:
// - VideoReady: false when no Qt Multimedia backend is available to play anything
// - OpenMovie waits until the movie is loaded and its length known (53 for a missing file, 0x80040265 for
//   one that cannot be played); MovieLength in seconds
// - PlayMovie returns at once; MovieDone when playback reaches the end (or the given end before it), and
//   also when playback fails on the way, so that a wait on the movie always ends
// - StopMovie (no MovieDone follows), CloseMovie releases the file; SetUseDirectDraw is stored
// - VideoClick on a click on the control (VideoWidget); the Control placement of QtControl

#include "platform/qt/QtVideoControl.h"

#include "core/Error.h"
#include "platform/qt/MediaBackendProbe.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

namespace platform::qt {

namespace {

constexpr int kLoadTimeoutMs = 10000;
constexpr int kLengthTimeoutMs = 2000;

bool Settled(const QMediaPlayer& player) {
    const QMediaPlayer::MediaStatus status = player.mediaStatus();
    return player.error() != QMediaPlayer::NoError || status == QMediaPlayer::LoadedMedia ||
           status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::InvalidMedia;
}

bool Loaded(const QMediaPlayer& player) {
    const QMediaPlayer::MediaStatus status = player.mediaStatus();
    return player.error() == QMediaPlayer::NoError &&
           (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia);
}

// Runs the user-interface events until the player reaches the condition or the time is up.
void WaitUntil(QMediaPlayer& player, const std::function<bool()>& reached, int timeoutMs) {
    if (reached())
        return;
    QEventLoop loop;
    const auto check = [&] {
        if (reached())
            loop.quit();
    };
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, check);
    QObject::connect(&player, &QMediaPlayer::durationChanged, &loop, check);
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, check);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

core::Error CannotPlay(const std::string& path, const QMediaPlayer& player) {
    std::string reason = player.errorString().toStdString();
    if (reason.empty())
        reason = Settled(player) ? "the format is not supported" : "the movie did not load in time";
    return core::Error(QtVideoControl::kCannotPlayMovie, "Cannot play back the file " + path + ": " + reason);
}

qint64 Milliseconds(double seconds) {
    return static_cast<qint64>(std::llround(seconds * 1000.0));
}

} // namespace

QtVideoControl::QtVideoControl(QWidget& surface, std::string name)
    : QtControl(std::move(name)),
      m_player(MediaBackendProbe::Available() ? DeferredOwner<QMediaPlayer>::Make()
                                              : DeferredOwner<QMediaPlayer>()),
      m_widget(DeferredOwner<VideoWidget>::Make(&surface, static_cast<bool>(m_player))) {
    m_widget->setObjectName(QString::fromStdString(Name()));
    if (m_player) {
        // The player owns its audio output, so the sound goes with it.
        m_player->setAudioOutput(std::make_unique<QAudioOutput>(m_player.get()).release());
        m_player->setVideoOutput(m_widget->Sink());
        ConnectPlayer();
    }
    m_widget->show();
}

QtVideoControl::~QtVideoControl() {
    m_listener = nullptr;
    m_playing = false;
    if (m_widget)
        m_widget->SetListener(nullptr);
    if (m_player) {
        m_player->stop();
        // The player goes later than the widget may: it must not send frames to a sink that has gone.
        m_player->setVideoOutput(nullptr);
    }
}

void QtVideoControl::ConnectPlayer() {
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, &m_connections,
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia)
                             Finish();
                     });
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, &m_connections, [this] { Finish(); });
    QObject::connect(m_player.get(), &QMediaPlayer::positionChanged, &m_connections, [this](qint64 position) {
        if (m_playing && m_endMilliseconds >= 0 && position >= m_endMilliseconds) {
            m_player->pause();
            Finish();
        }
    });
}

QMediaPlayer& QtVideoControl::LivePlayer() const {
    if (!m_player)
        throw core::Error(kCannotPlayMovie, "Cannot play back movies: no media engine is installed");
    return *m_player;
}

void QtVideoControl::SetListener(VideoEvents* listener) {
    m_listener = listener;
    if (m_widget)
        m_widget->SetListener(listener);
}

bool QtVideoControl::VideoReady() const {
    return m_player && m_player->isAvailable();
}

void QtVideoControl::OpenMovie(std::string& path, double start) {
    QMediaPlayer& player = LivePlayer();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
    // Without a media engine nothing would ever load, and a wait for the movie's end would never end.
    if (!VideoReady())
        throw core::Error(kCannotPlayMovie,
                          "Cannot play back the file " + path + ": no media engine is installed");
    m_playing = false;
    player.stop();
    player.setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    WaitForMedia();
    if (!Loaded(player))
        throw CannotPlay(path, player);
    if (start > 0)
        player.setPosition(Milliseconds(start));
}

// The length is known a little after the movie has loaded.
void QtVideoControl::WaitForMedia() {
    QMediaPlayer& player = LivePlayer();
    const auto settled = [&] { return Settled(player); };
    WaitUntil(player, settled, kLoadTimeoutMs);
    if (!Loaded(player))
        return;
    const auto lengthKnown = [&] { return player.duration() > 0 || !Loaded(player); };
    WaitUntil(player, lengthKnown, kLengthTimeoutMs);
}

double QtVideoControl::MovieLength() const {
    return m_player ? m_player->duration() / 1000.0 : 0.0;
}

// The third argument is accepted; the movie always plays in the control's own rectangle.
void QtVideoControl::PlayMovie(double start, double& end, bool) {
    QMediaPlayer& player = LivePlayer();
    if (player.source().isEmpty())
        throw core::Error(kCannotPlayMovie, "No movie is open");
    const double length = MovieLength();
    const bool beforeEnd = end > start && length > 0 && end < length;
    m_endMilliseconds = beforeEnd ? Milliseconds(end) : -1;
    player.setPosition(Milliseconds(start));
    m_playing = true;
    player.play();
}

void QtVideoControl::StopMovie() {
    m_playing = false;
    if (m_player)
        m_player->stop();
}

void QtVideoControl::CloseMovie() {
    m_playing = false;
    if (!m_player)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
    if (m_widget)
        m_widget->ClearFrame();
}

void QtVideoControl::Finish() {
    if (!m_playing)
        return;
    m_playing = false;
    if (m_listener)
        m_listener->OnMovieDone();
}

} // namespace platform::qt
