/*
 * Checks the fake timers, which run on a simulated clock: time moves when a test calls
 * AdvanceTime, and TickTimers fires timers by name without waiting. Every recorder writes its name
 * into one shared list, so the tests can compare the order of ticks across timers. A handler may
 * disable or destroy its own timer while it runs.
 */
#include "platform/fake/FakePlatform.h"

#include <functional>
#include <gtest/gtest.h>

namespace platform::fake {
namespace {

class TickRecorder : public TimerEvents {
public:
    TickRecorder(std::string name, std::vector<std::string>& ticks)
        : m_name(std::move(name)), m_ticks(ticks) {}
    std::function<void()> onTick;
    void OnTimer() override {
        m_ticks.push_back(m_name);
        if (onTick)
            onTick();
    }

private:
    std::string m_name;
    std::vector<std::string>& m_ticks;
};

class FakeTimerTest : public ::testing::Test {
protected:
    std::unique_ptr<Timer> Make(const std::string& name, int interval, bool enabled) {
        // The timer is given a reference to its recorder. Holding the recorders by pointer keeps
        // their addresses fixed when the vector grows.
        recorders.push_back(std::make_unique<TickRecorder>(name, ticks));
        std::unique_ptr<Timer> timer = ui.CreateTimer(name, *recorders.back());
        timer->SetInterval(interval);
        timer->SetEnabled(enabled);
        return timer;
    }

    FakePlatform ui;
    std::vector<std::string> ticks;
    std::vector<std::unique_ptr<TickRecorder>> recorders;
};

TEST_F(FakeTimerTest, DisabledTimersAndIntervalZeroNeverTick) {
    const auto stopped = Make("stopped", 10, false);
    const auto zero = Make("zero", 0, true);
    ui.AdvanceTime(1000);
    EXPECT_EQ(ui.TickTimers("stopped"), 0);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(ui.Log().Lines().back(), "stopped!Timer() ignored");
    // An interval of zero stops the clock from ticking the timer, but an enabled one can still be
    // fired by name.
    EXPECT_EQ(ui.TickTimers("zero"), 1);
}

TEST_F(FakeTimerTest, AdvanceTimeTicksInTimeThenCreationOrder) {
    const auto slow = Make("slow", 30, true);
    const auto fast = Make("fast", 20, true);
    ui.AdvanceTime(60);
    // Fast is due at 20, 40 and 60, slow at 30 and 60. At 60 slow goes first because it was
    // created first.
    EXPECT_EQ(ticks, (std::vector<std::string>{"fast", "slow", "fast", "slow", "fast"}));
    EXPECT_EQ(ui.Now(), 60);
}

TEST_F(FakeTimerTest, IntervalCountsFromEnablingAndAOneShotTicksOnce) {
    ui.AdvanceTime(5);
    const auto shot = Make("tmrExit", 10, true);
    recorders.back()->onTick = [&] { shot->SetEnabled(false); };
    // Enabled at 5, the timer is due at 15, so 9 more only reach 14. The next call ticks it at 15,
    // and as the handler disables it, the remaining time brings no further tick.
    ui.AdvanceTime(9);
    EXPECT_TRUE(ticks.empty());
    ui.AdvanceTime(100);
    EXPECT_EQ(ticks, std::vector<std::string>{"tmrExit"});
}

TEST_F(FakeTimerTest, HandlerMayDestroyItsTimer) {
    auto doomed = Make("doomed", 10, true);
    const auto other = Make("other", 10, true);
    // Both timers are due at 10. Destroying the first inside its own tick must not lose the
    // second, which ticks at 10 and again at 20.
    recorders.front()->onTick = [&] { doomed.reset(); };
    ui.AdvanceTime(25);
    EXPECT_EQ(ticks, (std::vector<std::string>{"doomed", "other", "other"}));
}

} // namespace
} // namespace platform::fake
