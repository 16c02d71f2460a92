#pragma once

#include "platform/Control.h"

#include <string>

namespace platform {

class VideoEvents {
public:
    virtual void OnMovieDone() = 0;
    virtual void OnVideoClick() = 0;

protected:
    ~VideoEvents() = default;
};

// Plays one movie inside its rectangle, on the media engine of platform/media (FFmpeg's libraries) on every
// desktop backend: Qt paints its frames as QImages and plays its sound through QAudioSink, Windows paints a
// DIB and plays through waveOut. PlayMovie returns while the movie plays; MovieDone arrives later as an
// event.
class VideoControl : public Control {
public:
    virtual void SetListener(VideoEvents* listener) = 0;
    virtual void SetUseDirectDraw(bool use) = 0;
    virtual bool VideoReady() const = 0;
    // Whether the system has a sound output; without one movies and sounds play silent.
    virtual bool SoundDevicePresent() const = 0;
    virtual void OpenMovie(std::string& path, double start) = 0;
    virtual double MovieLength() const = 0;
    virtual void PlayMovie(double start, double& end, bool flag) = 0;
    virtual void StopMovie() = 0;
    virtual void CloseMovie() = 0;
};

} // namespace platform
