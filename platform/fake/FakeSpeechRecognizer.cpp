/*
 * Stands in for a speech recogniser: setup and start are written to the desktop's log and their
 * arguments kept for a test to read back. A repeated call overwrites what the earlier one left.
 * The object is registered with the desktop from construction to destruction.
 */
#include "platform/fake/FakeSpeechRecognizer.h"

namespace platform::fake {

FakeSpeechRecognizer::FakeSpeechRecognizer(std::shared_ptr<FakeDesktop> desktop, std::string name)
    : m_desktop(std::move(desktop)), m_name(std::move(name)) {
    m_desktop->Add(*this);
}

FakeSpeechRecognizer::~FakeSpeechRecognizer() {
    m_desktop->Log().Call(m_name, "Destroy");
    m_desktop->Remove(*this);
}

void FakeSpeechRecognizer::RecognizerSetup(std::string& language, std::string& grammar, std::string& engine,
                                           std::int32_t mode, std::int32_t flags) {
    m_desktop->Log().Call(m_name, "RecognizerSetup", language, grammar, engine, mode, flags);
    m_setup = Setup{language, grammar, engine, mode, flags};
}

void FakeSpeechRecognizer::RecognizerStart(std::int32_t flags) {
    m_desktop->Log().Call(m_name, "RecognizerStart", flags);
    m_startFlags = flags;
}

} // namespace platform::fake
