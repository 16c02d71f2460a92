/*
 * Checks that a timer ticks while it is enabled with an interval, stays still without one, and may
 * be stopped or destroyed by its own handler. Ticks need a running event loop, so the tests wait
 * through QTest, which keeps it turning, and count in a listener.
 */
#include "platform/qt/QtTimer.h"

#include "QtTestEnvironment.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

qt::QtPlatform& Ui() {
    return QtTestEnvironment::Platform();
}

class CountingTimerEvents : public TimerEvents {
public:
    void OnTimer() override {
        ++ticks;
        if (onTick)
            onTick();
    }
    int ticks = 0;
    std::function<void()> onTick;
};

TEST(QtTimerTest, TicksWhileEnabled) {
    CountingTimerEvents events;
    auto timer = Ui().CreateTimer("tmrCursorCheck", events);
    timer->SetInterval(10);
    timer->SetEnabled(true);

    EXPECT_EQ(timer->Interval(), 10);
    EXPECT_TRUE(timer->Enabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.ticks >= 3; }, 2000));

    timer->SetEnabled(false);
    const int ticks = events.ticks;
    // Leaves room for about five more ticks at 10 ms, so an unchanged count shows that the timer
    // has stopped.
    QTest::qWait(50);
    EXPECT_EQ(events.ticks, ticks);
}

TEST(QtTimerTest, ZeroIntervalKeepsAnEnabledTimerStill) {
    CountingTimerEvents events;
    auto timer = Ui().CreateTimer("tmrExit", events);
    // No interval was set, so the timer still has its initial one, which must count as zero.
    timer->SetEnabled(true);

    QTest::qWait(50);

    EXPECT_EQ(events.ticks, 0);
    EXPECT_FALSE(dynamic_cast<qt::QtTimer&>(*timer).Running());
}

TEST(QtTimerTest, TimerThatStopsItselfTicksOnce) {
    CountingTimerEvents events;
    auto timer = Ui().CreateTimer("ctlTimerVideo", events);
    events.onTick = [&] { timer->SetEnabled(false); };
    timer->SetInterval(1);
    timer->SetEnabled(true);

    // A loaded machine may hold the first tick back for a while; once it came no second may follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.ticks >= 1; }, 2000));
    QTest::qWait(50);

    EXPECT_EQ(events.ticks, 1);
}

TEST(QtTimerTest, MayBeDroppedInsideItsOwnTick) {
    CountingTimerEvents events;
    auto timer = Ui().CreateTimer("tmrExit", events);
    // Captures the variable by reference, so the handler destroys the very timer whose tick is
    // still running.
    events.onTick = [&] { timer.reset(); };
    timer->SetInterval(5);
    timer->SetEnabled(true);

    ASSERT_TRUE(QTest::qWaitFor([&] { return events.ticks >= 1; }, 2000));
    QTest::qWait(50);

    EXPECT_EQ(events.ticks, 1);
    EXPECT_EQ(timer, nullptr);
}

} // namespace
