// A clock that follows virtual time: it starts at a given time of day and moves with the scheduler.
#pragma once
#include <cmath>
#include <cstdint>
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

    // The texts are made once per day and once per second: the clock label asks twice a second, and
    // formatting was most of a long simulated run's time.
    std::string dateText() override {
        const int day = 12 + static_cast<int>(total() / 86400.0); // 12 December 2026 and the days after it
        if (day != day_) {
            day_ = day;
            date_ = twoDigits(day) + "/12/2026";
        }
        return date_;
    }

    std::string timeText() override {
        const int s = static_cast<int>(secondsSinceMidnight());
        if (s != second_) {
            second_ = s;
            time_ = twoDigits(s / 3600) + ":" + twoDigits(s / 60 % 60) + ":" + twoDigits(s % 60);
        }
        return time_;
    }

    // Measured on the same sum as the texts, so it agrees with them to the millisecond whatever the rounding.
    int msToNextSecond() override {
        const int64_t now = nowMs_();
        const double second = std::floor(at(now));
        int64_t ms = std::llround((second + 1 - start_) * 1000.0) - now; // a first guess, off by one at most
        while (ms > 1 && std::floor(at(now + ms - 1)) > second) --ms;
        while (std::floor(at(now + ms)) == second) ++ms;
        return static_cast<int>(ms);
    }

private:
    // At least two digits, as "%02d" writes them.
    static std::string twoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }
    double total() const { return at(nowMs_()); }
    double at(int64_t ms) const { return start_ + ms / 1000.0; }
    std::function<int64_t()> nowMs_;
    double start_;
    int day_ = -1, second_ = -1;
    std::string date_, time_;
};

} // namespace qzr
