/*
 * Measures a timer's periods on the desktop's clock: m_periodStart marks where the current one
 * began, DueAt adds the interval to it, and Tick begins the next.
 */
#include "platform/fake/FakeTimer.h"

namespace platform::fake {

FakeTimer::FakeTimer(std::shared_ptr<FakeDesktop> desktop, std::string name, TimerEvents& listener)
    : m_desktop(std::move(desktop)), m_name(std::move(name)), m_listener(listener) {
    m_desktop->Add(*this);
}

FakeTimer::~FakeTimer() {
    m_desktop->Log().Call(m_name, "Destroy");
    m_desktop->Remove(*this);
}

void FakeTimer::SetInterval(int milliseconds) {
    m_desktop->Log().Call(m_name, "SetInterval", milliseconds);
    m_interval = milliseconds;
    m_periodStart = m_desktop->Now();
}

void FakeTimer::SetEnabled(bool enabled) {
    m_desktop->Log().Call(m_name, "SetEnabled", enabled);
    // A period begins on the change from off to on. Enabled at 1000 with interval 500, the timer
    // is due at 1500, and enabling it again at 1200 leaves that so.
    if (enabled && !m_enabled)
        m_periodStart = m_desktop->Now();
    m_enabled = enabled;
}

// The listener runs last: its handler may destroy this timer.
bool FakeTimer::Tick() {
    if (!m_enabled) {
        m_desktop->Log().Append(CallLog::Format(m_name, '!', "Timer") + " ignored");
        return false;
    }
    m_desktop->Log().Event(m_name, "Timer");
    // Set before the handler runs, so DueAt called from OnTimer already gives the next tick.
    m_periodStart = m_desktop->Now();
    m_listener.OnTimer();
    return true;
}

std::optional<std::int64_t> FakeTimer::DueAt() const {
    if (!m_enabled || m_interval <= 0)
        return std::nullopt;
    return m_periodStart + m_interval;
}

} // namespace platform::fake
