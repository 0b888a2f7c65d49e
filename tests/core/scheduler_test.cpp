// The scheduler's time order, its tie order and the timers' enable rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/timer.h"

namespace qzr {
namespace {

struct Log {
    std::vector<std::string> ticks;
    void attach(Scheduler& s, Timer& t) {
        t.onTick = [this, &s, &t] { ticks.push_back(std::to_string(s.now()) + " " + t.name()); };
    }
};

TEST(Scheduler, FiresInTimeOrderAndTiesInCreationOrder) {
    Scheduler s;
    Timer a(s, "a", 300, true), b(s, "b", 200, true), c(s, "c", 600, true);
    Log log;
    for (Timer* t : {&a, &b, &c}) log.attach(s, *t);
    s.advance(600);
    EXPECT_EQ(log.ticks, (std::vector<std::string>{"200 b", "300 a", "400 b", "600 a", "600 b", "600 c"}));
    EXPECT_EQ(s.now(), 600);
}

TEST(Scheduler, EnablingARunningTimerChangesNothingAndRestartingStartsAFreshInterval) {
    Scheduler s;
    Timer t(s, "t", 1000, true);
    Log log;
    log.attach(s, t);
    s.advance(700);
    t.setEnabled(true); // already running
    s.advance(300);
    EXPECT_EQ(log.ticks, std::vector<std::string>{"1000 t"});
    s.advance(500);
    t.setEnabled(false);
    t.setEnabled(true); // fresh interval from 1500
    s.advance(900);
    EXPECT_EQ(log.ticks.size(), 1u);
    s.advance(100);
    EXPECT_EQ(log.ticks.back(), "2500 t");
    s.advance(200);
    t.restart(); // running: a fresh interval from 2700 all the same
    s.advance(999);
    EXPECT_EQ(log.ticks.back(), "2500 t");
    s.advance(1);
    EXPECT_EQ(log.ticks.back(), "3700 t");
}

TEST(Scheduler, ATickCanStartAndStopOtherTimers) {
    Scheduler s;
    Timer starter(s, "starter", 100, true), late(s, "late", 50, false);
    Log log;
    log.attach(s, late);
    starter.onTick = [&] {
        starter.setEnabled(false);
        late.setEnabled(true);
    };
    s.advance(1000);
    EXPECT_EQ(log.ticks.front(), "150 late");
    EXPECT_EQ(log.ticks.size(), 18u);
}

TEST(Scheduler, StoppedTimersAndAHaltFireNothing) {
    Scheduler s;
    Timer idle(s, "idle", 10, false), busy(s, "busy", 10, true);
    int ticks = 0;
    idle.onTick = [&] { ++ticks; };
    busy.onTick = [&] {
        ++ticks;
        s.halt();
    };
    s.advance(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(s.nextDue().has_value());
}

TEST(Scheduler, ReportsEnableChanges) {
    Scheduler s;
    Timer t(s, "Timer6", 4000, false);
    std::vector<std::string> seen;
    s.onTimerChange = [&](const Timer& x) { seen.push_back(x.name() + (x.enabled() ? "=1" : "=0")); };
    t.setEnabled(true);
    t.setEnabled(true);
    t.setEnabled(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"Timer6=1", "Timer6=0"}));
}

} // namespace
} // namespace qzr
