#pragma once

#include "platform/SpeechRecognizer.h"
#include "platform/fake/FakeDesktop.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::fake {

// The hidden recogniser: it keeps its two calls' arguments and recognises nothing.
class FakeSpeechRecognizer final : public SpeechRecognizer {
public:
    struct Setup {
        std::string Language;
        std::string Grammar;
        std::string Engine;
        std::int32_t Mode = 0;
        std::int32_t Flags = 0;
    };

    FakeSpeechRecognizer(std::shared_ptr<FakeDesktop> desktop, std::string name);
    ~FakeSpeechRecognizer() override;
    FakeSpeechRecognizer(const FakeSpeechRecognizer&) = delete;
    FakeSpeechRecognizer& operator=(const FakeSpeechRecognizer&) = delete;

    void RecognizerSetup(std::string& language, std::string& grammar, std::string& engine, std::int32_t mode,
                         std::int32_t flags) override;
    void RecognizerStart(std::int32_t flags) override;

    // Test side.
    const std::string& Name() const { return m_name; }
    const std::optional<Setup>& LastSetup() const { return m_setup; }
    // The flags of the last start; empty when it was never started.
    std::optional<std::int32_t> StartFlags() const { return m_startFlags; }

private:
    std::shared_ptr<FakeDesktop> m_desktop;
    std::string m_name;
    std::optional<Setup> m_setup;
    std::optional<std::int32_t> m_startFlags;
};

} // namespace platform::fake
