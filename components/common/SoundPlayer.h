#pragma once

#include "platform/Platform.h"

#include <filesystem>
#include <memory>
#include <string>

namespace components {

// Plays a course's WAV files through a hidden video control of a window: the platform's media engine, which
// takes sound-only files as well as movies. A sound that cannot be played is no failure of the lesson:
// Play says so, and Problem holds the words for the learner. A computer without a sound device is said once
// per player; its sounds then play silent without a word.
class SoundPlayer {
public:
    SoundPlayer(platform::Platform& ui, platform::Surface& window, std::string name);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Stops what plays and plays the file from its start; false when it cannot be played.
    bool Play(const std::filesystem::path& file);
    static constexpr const char* kNoSoundDevice =
        "No sound: this computer has no sound device. The words are shown without their sound.";

    // Why the last Play failed; empty after one that played.
    const std::string& Problem() const { return m_problem; }

private:
    std::unique_ptr<platform::VideoControl> m_player;
    bool m_open = false;
    bool m_toldNoDevice = false;
    std::string m_problem;
};

} // namespace components
