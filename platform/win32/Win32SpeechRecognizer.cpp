// Checklist:
// - RecognizerSetup and RecognizerStart are accepted and do nothing: no backend recognises speech

#include "platform/win32/Win32SpeechRecognizer.h"

namespace platform::win32 {

void Win32SpeechRecognizer::RecognizerSetup(std::string&, std::string&, std::string&, std::int32_t,
                                            std::int32_t) {}
void Win32SpeechRecognizer::RecognizerStart(std::int32_t) {}

} // namespace platform::win32
