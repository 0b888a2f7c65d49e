// Date and time texts in the system locale's formats.
#include "system/real_clock.h"

#include <algorithm>
#include <ctime>

#include <QLocale>

namespace qzr::gui {

QString withoutTimeZone(QString format) {
    format.remove(QStringLiteral("t")).replace(QStringLiteral("  "), QStringLiteral(" "));
    return format.trimmed();
}

SystemClock::Now SystemClock::now() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (ts.tv_sec != zoneSecond_) {
        tzset(); // a look at the zone's file, read again only when it changed
        zoneSecond_ = ts.tv_sec;
    }
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return {ts.tv_sec, QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            QTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), int(ts.tv_nsec / 1000000))};
}

std::string SystemClock::dateText() {
    const QDate today = now().date;
    if (today != day_) {
        day_ = today;
        date_ = QLocale::system().toString(today, QLocale::ShortFormat).toStdString();
    }
    return date_;
}

std::string SystemClock::timeText() {
    const Now n = now();
    if (n.second != timeSecond_) {
        if (timeFormat_.isEmpty()) timeFormat_ = withoutTimeZone(QLocale::system().timeFormat(QLocale::LongFormat));
        timeSecond_ = n.second;
        time_ = n.time.toString(timeFormat_).toStdString();
    }
    return time_;
}

double SystemClock::secondsSinceMidnight() { return now().time.msecsSinceStartOfDay() / 1000.0; }

int SystemClock::msToNextSecond() { return 1000 - now().time.msec(); }

} // namespace qzr::gui
