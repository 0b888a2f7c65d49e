// The system clock with the locale's short date and its time of day.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QDate>
#include <QString>
#include <QTime>

#include "clock.h"

namespace qzr::gui {

// A time format as QTime::toString reads it, read once. One made of hours, minutes, seconds, "AP" or "ap" and
// the separators ':', '.', ',' and ' ' is written out here, which costs a fraction of Qt's reading it anew at
// every second; any other is left to Qt.
class TimeFormat {
public:
    explicit TimeFormat(const QString& format);
    std::string text(const QTime& time) const;
    // Whether it is written out here rather than by Qt.
    bool plain() const { return !byQt_; }

private:
    // Hour counts 1 to 12 when the format has AM/PM, else 0 to 23, as Hour24 always does.
    enum class Field { Hour, Hour24, Minute, Second, AmPm, Literal };
    struct Token {
        Field field;
        bool twoDigits = false;
        char text = 0; // a literal's character; 'A' or 'a' for AM/PM in capitals or not
    };
    QString format_;
    std::vector<Token> tokens_;
    bool twelveHours_ = false;
    bool byQt_ = false;
};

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
    std::optional<TimeFormat> timeFormat_;
    int64_t timeSecond_ = -1;
    std::string time_;
    QDate day_;
    std::string date_;
};

} // namespace qzr::gui
