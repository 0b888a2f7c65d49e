// The system clock with the locale's short date and its time of day.
#pragma once
#include <cstdint>
#include <string>

#include <QDate>
#include <QString>
#include <QTime>

#include "clock.h"

namespace qzr::gui {

// A time format (as QTime::toString reads it) without its time zone, which the clock label does not show: the
// label's format is the locale's long time format put through this.
QString withoutTimeZone(QString format);

class SystemClock : public Clock {
public:
    std::string dateText() override;
    std::string timeText() override;
    double secondsSinceMidnight() override;
    int msToNextSecond() override;

private:
    struct Now {
        int64_t second; // since the epoch
        QDate date;
        QTime time;
    };
    // The local date and time, read cheaply: the time zone is looked up again once a second, not at every
    // call, so a new zone shows from the next second on. The texts are made once for each second or day.
    Now now();

    int64_t zoneSecond_ = -1;
    QString timeFormat_;
    int64_t timeSecond_ = -1;
    std::string time_;
    QDate day_;
    std::string date_;
};

} // namespace qzr::gui
