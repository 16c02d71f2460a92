// Checklist:
// - RecognizerSetup and RecognizerStart are accepted and do nothing: no backend recognises speech

#include "platform/qt/QtSpeechRecognizer.h"

namespace platform::qt {

void QtSpeechRecognizer::RecognizerSetup(std::string&, std::string&, std::string&, std::int32_t,
                                         std::int32_t) {}

void QtSpeechRecognizer::RecognizerStart(std::int32_t) {}

} // namespace platform::qt
