// Checklist:
// - SetInterval / Interval in milliseconds; SetEnabled / Enabled
// - ticks while enabled with an interval above 0 (an interval of 0 keeps the timer still, as it is enabled)
// - a changed interval starts the count again; enabling an enabled timer does not
// - ticks are QTimer events of the user-interface thread; the timer may be dropped inside its own tick

#include "platform/qt/QtTimer.h"

#include <utility>

namespace platform::qt {

QtTimer::QtTimer(std::string name, TimerEvents& listener)
    : m_name(std::move(name)), m_timer(DeferredOwner<QTimer>::Make()) {
    QObject::connect(m_timer.get(), &QTimer::timeout, &m_connections, [&listener] { listener.OnTimer(); });
}

QtTimer::~QtTimer() {
    if (m_timer)
        m_timer->stop();
}

void QtTimer::SetInterval(int milliseconds) {
    m_interval = milliseconds;
    Apply();
}

void QtTimer::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Apply();
}

void QtTimer::Apply() {
    if (!m_timer)
        return;
    if (!m_enabled || m_interval <= 0) {
        m_timer->stop();
        return;
    }
    m_timer->start(m_interval);
}

} // namespace platform::qt
