// The scheduler's time order and the timers' enable rules.
#include "forms/timer.h"

namespace qzr {

Timer::Timer(Scheduler& scheduler, std::string name, int intervalMs, bool enabled)
    : scheduler_(&scheduler), name_(std::move(name)), interval_(intervalMs), enabled_(enabled) {
    due_ = scheduler.now() + interval_;
    scheduler.timers_.push_back(this);
}

Timer::~Timer() { std::erase(scheduler_->timers_, this); }

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) due_ = scheduler_->now() + interval_;
    if (scheduler_->onTimerChange) scheduler_->onTimerChange(*this);
}

void Timer::restart() {
    setEnabled(false);
    setEnabled(true);
}

int64_t Timer::firstDueFrom(int64_t t) const {
    if (t <= due_ || interval_ <= 0) return due_;
    const int64_t intervals = (t - due_ + interval_ - 1) / interval_;
    return due_ + intervals * interval_;
}

Timer* Scheduler::nextTimer(int64_t limit, const Timer* left) const {
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (t == left || !t->enabled_ || t->interval_ <= 0 || t->due_ > limit) continue;
        if (!best || t->due_ < best->due_) best = t;
    }
    return best;
}

std::optional<int64_t> Scheduler::nextDue() const { return dueOf(nextTimer(INT64_MAX)); }

std::optional<int64_t> Scheduler::nextDueBesides(const Timer& left) const { return dueOf(nextTimer(INT64_MAX, &left)); }

std::optional<int64_t> Scheduler::dueOf(const Timer* t) const {
    if (halted_ || !t) return std::nullopt;
    return t->due_;
}

void Scheduler::advanceTo(int64_t t) {
    while (!halted_) {
        Timer* next = nextTimer(t);
        if (!next) break;
        now_ = next->due_;
        next->due_ = now_ + next->interval_;
        if (next->onTick) next->onTick();
        if (onTicked) onTicked(*next);
    }
    if (t > now_) now_ = t;
}

} // namespace qzr
