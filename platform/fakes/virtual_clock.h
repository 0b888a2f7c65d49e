// A clock that follows virtual time: it starts at a given time of day and moves with the scheduler.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "clock.h"

namespace qzr {

class VirtualClock : public Clock {
public:
    // `nowMs` gives the virtual milliseconds since the start; the day starts at `startSeconds` after midnight.
    explicit VirtualClock(std::function<int64_t()> nowMs, double startSeconds = 12 * 3600.0)
        : nowMs_(std::move(nowMs)), start_(startSeconds) {}

    double secondsSinceMidnight() override { return std::fmod(total(), 86400.0); }

    std::string dateText() override {
        int day = 12 + static_cast<int>(total() / 86400.0); // 12 December 2026 and the days after it
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d/12/2026", day);
        return buf;
    }

    std::string timeText() override {
        int s = static_cast<int>(secondsSinceMidnight());
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        return buf;
    }

private:
    double total() const { return start_ + nowMs_() / 1000.0; }
    std::function<int64_t()> nowMs_;
    double start_;
};

} // namespace qzr
