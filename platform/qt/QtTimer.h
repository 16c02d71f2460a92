#pragma once

// Checklist:
// - SetInterval / Interval in milliseconds; SetEnabled / Enabled
// - ticks while enabled with an interval above 0 (an interval of 0 keeps the timer still, as it is enabled)
// - a changed interval starts the count again; enabling an enabled timer does not
// - ticks are QTimer events of the user-interface thread; the timer may be dropped inside its own tick

#include "platform/Timer.h"
#include "platform/qt/DeferredOwner.h"

#include <QTimer>
#include <string>

namespace platform::qt {

class QtTimer : public Timer {
public:
    QtTimer(std::string name, TimerEvents& listener);
    ~QtTimer() override;

    void SetInterval(int milliseconds) override;
    int Interval() const override { return m_interval; }
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return m_enabled; }

    const std::string& Name() const { return m_name; }
    bool Running() const { return m_timer && m_timer->isActive(); }

private:
    void Apply();

    std::string m_name;
    DeferredOwner<QTimer> m_timer;
    QObject m_connections;
    int m_interval = 0;
    bool m_enabled = false;
};

} // namespace platform::qt
