#pragma once

// Checklist:
// - RecognizerSetup and RecognizerStart are accepted and do nothing: no backend recognises speech

#include "platform/SpeechRecognizer.h"

namespace platform::win32 {

class Win32SpeechRecognizer : public SpeechRecognizer {
public:
    void RecognizerSetup(std::string& language, std::string& grammar, std::string& engine, std::int32_t mode,
                         std::int32_t flags) override;
    void RecognizerStart(std::int32_t flags) override;
};

} // namespace platform::win32
