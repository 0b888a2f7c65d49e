// The clock: date and time texts for the clock label and the seconds since midnight.
#pragma once
#include <string>

namespace qzr {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::string dateText() = 0;        // short date, e.g. "12/12/2026"
    virtual std::string timeText() = 0;        // time of day, e.g. "12:00:05"
    virtual double secondsSinceMidnight() = 0; // with its fraction, 0 <= s < 86400
    // Milliseconds until the time text next changes (the next whole second), 1 to 1000: lets a caller that shows
    // the time sleep until there is something new to show.
    virtual int msToNextSecond() = 0;
};

} // namespace qzr
