// Date and time texts in the system locale's formats.
#include "system/real_clock.h"

#include <algorithm>
#include <ctime>

#include <QLocale>

namespace qzr::gui {

TimeFormat::TimeFormat(const QString& format) : format_(format) {
    for (qsizetype i = 0; i < format.size() && !byQt_;) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        const char ascii = c.toLatin1();
        if (ascii == ':' || ascii == '.' || ascii == ',' || ascii == ' ') {
            tokens_.push_back({Field::Literal, false, ascii});
            ++i;
            continue;
        }
        if ((ascii == 'A' || ascii == 'a') && run == 1 && i + 1 < format.size() &&
            format[i + 1] == QChar(ascii == 'A' ? 'P' : 'p')) {
            tokens_.push_back({Field::AmPm, false, ascii});
            twelveHours_ = true;
            i += 2;
            continue;
        }
        if (run > 2) {
            byQt_ = true;
            break;
        }
        const bool twoDigits = run == 2;
        switch (ascii) {
        case 'h': tokens_.push_back({Field::Hour, twoDigits}); break;
        case 'H': tokens_.push_back({Field::Hour24, twoDigits}); break;
        case 'm': tokens_.push_back({Field::Minute, twoDigits}); break;
        case 's': tokens_.push_back({Field::Second, twoDigits}); break;
        default: byQt_ = true; break;
        }
        i += run;
    }
}

std::string TimeFormat::text(const QTime& time) const {
    if (byQt_) return time.toString(format_).toStdString();
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    std::string out;
    for (const Token& t : tokens_) {
        int n = 0;
        switch (t.field) {
        case Field::Hour: n = twelveHours_ ? hour12 : time.hour(); break;
        case Field::Hour24: n = time.hour(); break;
        case Field::Minute: n = time.minute(); break;
        case Field::Second: n = time.second(); break;
        case Field::AmPm:
            out += time.hour() < 12 ? (t.text == 'A' ? "AM" : "am") : (t.text == 'A' ? "PM" : "pm");
            continue;
        case Field::Literal: out += t.text; continue;
        }
        if (t.twoDigits || n >= 10) out += char('0' + n / 10);
        out += char('0' + n % 10);
    }
    return out;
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
        if (!timeFormat_) {
            // The locale's long time format without its time zone.
            QString format = QLocale::system().timeFormat(QLocale::LongFormat);
            format.remove(QStringLiteral("t")).replace(QStringLiteral("  "), QStringLiteral(" "));
            timeFormat_.emplace(format.trimmed());
        }
        timeSecond_ = n.second;
        time_ = timeFormat_->text(n.time);
    }
    return time_;
}

double SystemClock::secondsSinceMidnight() { return now().time.msecsSinceStartOfDay() / 1000.0; }

int SystemClock::msToNextSecond() { return 1000 - now().time.msec(); }

} // namespace qzr::gui
