#pragma once

#include "platform/Timer.h"

#include <functional>
#include <utility>

namespace host {

// Hands one timer's ticks to a handler, so that a window with several timers tells their ticks apart.
class TimerRelay final : public platform::TimerEvents {
public:
    explicit TimerRelay(std::function<void()> tick) : m_tick(std::move(tick)) {}

    void OnTimer() override { m_tick(); }

private:
    std::function<void()> m_tick;
};

} // namespace host
