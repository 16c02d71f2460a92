#pragma once

// Checklist:
// - SetInterval / Interval in milliseconds; SetEnabled / Enabled
// - ticks while enabled with an interval above 0 (an interval of 0 keeps the timer still, as it is enabled)
// - a changed interval starts the count again; enabling an enabled timer does not
// - ticks are WM_TIMER messages of the user-interface thread (SetTimer); the timer may be dropped inside its
//   own tick

#include "platform/Timer.h"
#include "platform/win32/WindowsApi.h"

#include <string>

namespace platform::win32 {

class Win32Timer : public Timer {
public:
    Win32Timer(std::string name, TimerEvents& listener);
    ~Win32Timer() override;
    Win32Timer(const Win32Timer&) = delete;
    Win32Timer& operator=(const Win32Timer&) = delete;

    void SetInterval(int milliseconds) override;
    int Interval() const override { return m_interval; }
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return m_enabled; }

    const std::string& Name() const { return m_name; }
    bool Running() const { return m_id != 0; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD);
    void Apply();
    void Stop();

    std::string m_name;
    TimerEvents& m_listener;
    UINT_PTR m_id = 0;
    int m_interval = 0;
    bool m_enabled = false;
};

} // namespace platform::win32
