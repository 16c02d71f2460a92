#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The hidden speech recogniser the menu keeps alive. It accepts its two calls; no backend recognises speech.
class SpeechRecognizer {
public:
    virtual ~SpeechRecognizer() = default;
    virtual void RecognizerSetup(std::string& language, std::string& grammar, std::string& engine, std::int32_t mode,
                                 std::int32_t flags) = 0;
    virtual void RecognizerStart(std::int32_t flags) = 0;
};

} // namespace platform
