// Interval timers on one scheduler that runs in virtual time (tests, simulator) or follows the real clock (app).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qzr {

class Scheduler;

// An interval timer. Enabling a stopped timer starts a fresh interval; enabling a running one changes nothing.
class Timer {
public:
    Timer(Scheduler& scheduler, std::string name, int intervalMs, bool enabled);
    // A timer stays with its scheduler for its whole life, and leaves it when it goes.
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    int64_t due() const { return due_; }
    // When its first tick at or after `t` is due, if it keeps running as it runs now.
    int64_t firstDueFrom(int64_t t) const;

    void setEnabled(bool on);
    // Runs a fresh interval from now, whether it was running or not.
    void restart();

    std::function<void()> onTick;

private:
    friend class Scheduler;
    Scheduler* scheduler_;
    std::string name_;
    int interval_;
    bool enabled_;
    int64_t due_ = 0;
};

// Fires due ticks in time order; ticks due at the same instant fire in the order the timers were created.
class Scheduler {
public:
    Scheduler() = default;
    // Timers hold on to their scheduler: it is neither copied nor moved.
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    int64_t now() const { return now_; }

    // Runs every tick due up to now + ms, then sets the time to now + ms.
    void advance(int64_t ms) { advanceTo(now_ + ms); }
    void advanceTo(int64_t t);
    // The time of the next tick, if any timer runs.
    std::optional<int64_t> nextDue() const;
    // The time of the next tick of any timer but `left`, for a caller that knows better when `left` matters.
    std::optional<int64_t> nextDueBesides(const Timer& left) const;

    // After halt no tick fires any more (the window has closed).
    void halt() { halted_ = true; }

    std::function<void(const Timer&)> onTimerChange;
    // After every tick, with the timer that ticked.
    std::function<void(const Timer&)> onTicked;

private:
    friend class Timer;
    Timer* nextTimer(int64_t limit, const Timer* left = nullptr) const;
    std::optional<int64_t> dueOf(const Timer* t) const;

    std::vector<Timer*> timers_;
    int64_t now_ = 0;
    bool halted_ = false;
};

} // namespace qzr
