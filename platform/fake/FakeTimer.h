#pragma once

#include "platform/Timer.h"
#include "platform/fake/FakeDesktop.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::fake {

// A timer on the desktop's clock. It starts disabled with interval 0. Enabled with an interval above 0, it is
// due one interval after it was enabled, after its interval last changed, or after its last tick; enabling a
// timer that runs already changes nothing. Ticks come only from the test: Tick, FakePlatform::TickTimers and
// FakePlatform::AdvanceTime.
class FakeTimer final : public Timer {
public:
    FakeTimer(std::shared_ptr<FakeDesktop> desktop, std::string name, TimerEvents& listener);
    ~FakeTimer() override;
    FakeTimer(const FakeTimer&) = delete;
    FakeTimer& operator=(const FakeTimer&) = delete;

    void SetInterval(int milliseconds) override;
    int Interval() const override { return m_interval; }
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return m_enabled; }

    // Test side.
    const std::string& Name() const { return m_name; }
    // Ticks when enabled, whatever the interval; a disabled timer logs the tick as ignored. True when it
    // ticked.
    bool Tick();
    // The clock time of the next tick; empty while disabled or with interval 0.
    std::optional<std::int64_t> DueAt() const;

private:
    std::shared_ptr<FakeDesktop> m_desktop;
    std::string m_name;
    TimerEvents& m_listener;
    int m_interval = 0;
    bool m_enabled = false;
    std::int64_t m_periodStart = 0;
};

} // namespace platform::fake
