#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace platform::media {

// The PCM every sound output takes: signed 16-bit samples, interleaved, at one rate and channel count the
// decoder converts every movie's sound to.
struct PcmFormat {
    int Rate = 44100;
    int Channels = 2;
};

// One stream of sound on the system's output. Write is called by a movie's decoding thread, PlayedFrames by
// that thread and by the user-interface thread; the output is made and dropped on the user-interface thread.
// Qt: a QAudioSink pulling from a buffer; Windows: a waveOut device with a ring of headers; fake: a counter.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Takes as many whole frames of the interleaved samples as there is room for, without waiting; returns
    // how many frames it took.
    virtual std::size_t Write(std::span<const std::int16_t> samples) = 0;
    // Frames the listener has heard so far: the clock that a movie's picture follows.
    virtual std::int64_t PlayedFrames() const = 0;
};

// The system's sound output device. Qt: the default audio output; Windows: the wave mapper; fake: a counting
// sink the test sets present or absent.
class SoundOutputDevice {
public:
    virtual ~SoundOutputDevice() = default;

    // Whether the system has a sound output at all.
    virtual bool Present() const = 0;
    // A new stream on the device; null when there is no device or it refuses the stream (movies then play
    // silent, their picture following the wall clock).
    virtual std::unique_ptr<SoundOutput> Open(const PcmFormat& format) = 0;
};

} // namespace platform::media
