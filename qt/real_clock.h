// The system clock with the locale's short date and its time of day.
#pragma once
#include "clock.h"

namespace qzr::gui {

class SystemClock : public Clock {
public:
    std::string dateText() override;
    std::string timeText() override;
    double secondsSinceMidnight() override;
    int msToNextSecond() override;
};

} // namespace qzr::gui
