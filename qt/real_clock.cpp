// Date and time texts in the system locale's formats.
#include "real_clock.h"

#include <QDateTime>
#include <QLocale>

namespace qzr::gui {

std::string SystemClock::dateText() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string SystemClock::timeText() {
    // The locale's long time format without its time zone.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QStringLiteral("t")).replace(QStringLiteral("  "), QStringLiteral(" "));
    return QTime::currentTime().toString(format.trimmed()).toStdString();
}

double SystemClock::secondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

int SystemClock::msToNextSecond() { return 1000 - QTime::currentTime().msec(); }

} // namespace qzr::gui
