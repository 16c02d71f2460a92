#pragma once

namespace platform {

class TimerEvents {
public:
    virtual void OnTimer() = 0;

protected:
    ~TimerEvents() = default;
};

// A user-interface timer: ticks arrive as messages of the one user-interface thread, never inside another handler.
// Qt: QTimer. Windows: SetTimer. Fake: ticks fired by the test.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void SetInterval(int milliseconds) = 0;
    virtual int Interval() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

} // namespace platform
