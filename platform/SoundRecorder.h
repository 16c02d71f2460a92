#pragma once

#include <vector>

namespace platform {

// The microphone: records from the system's default input while started; stopping hands over what was
// heard as mono samples from -1 to 1 at Rate() samples per second.
class SoundRecorder {
public:
    virtual ~SoundRecorder() = default;
    // False when the system has no input to record from.
    virtual bool Available() const = 0;
    // False when recording could not start.
    virtual bool Start() = 0;
    // Nothing recorded, or no recording running: empty.
    virtual std::vector<float> Stop() = 0;
    virtual int Rate() const = 0;
};

} // namespace platform
