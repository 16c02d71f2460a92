// Checklist:
// - SetInterval / Interval in milliseconds; SetEnabled / Enabled
// - ticks while enabled with an interval above 0 (an interval of 0 keeps the timer still, as it is enabled)
// - a changed interval starts the count again; enabling an enabled timer does not
// - ticks are WM_TIMER messages of the user-interface thread (SetTimer); the timer may be dropped inside its
//   own tick

#include "platform/win32/Win32Timer.h"

#include <map>
#include <utility>

namespace platform::win32 {

namespace {

// Thread timers carry no pointer of their own: the running ones by their system id.
std::map<UINT_PTR, Win32Timer*>& RunningTimers() {
    static std::map<UINT_PTR, Win32Timer*> running;
    return running;
}

} // namespace

Win32Timer::Win32Timer(std::string name, TimerEvents& listener)
    : m_name(std::move(name)), m_listener(listener) {}

Win32Timer::~Win32Timer() {
    Stop();
}

void Win32Timer::SetInterval(int milliseconds) {
    m_interval = milliseconds;
    Apply();
}

void Win32Timer::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Apply();
}

void Win32Timer::Apply() {
    Stop();
    if (!m_enabled || m_interval <= 0)
        return;
    m_id = SetTimer(nullptr, 0, static_cast<UINT>(m_interval), &Win32Timer::Tick);
    if (m_id)
        RunningTimers()[m_id] = this;
}

void Win32Timer::Stop() {
    if (!m_id)
        return;
    KillTimer(nullptr, m_id);
    RunningTimers().erase(m_id);
    m_id = 0;
}

void CALLBACK Win32Timer::Tick(HWND, UINT, UINT_PTR id, DWORD) {
    const auto timer = RunningTimers().find(id);
    if (timer != RunningTimers().end())
        timer->second->m_listener.OnTimer();
}

} // namespace platform::win32
