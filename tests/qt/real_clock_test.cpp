// The system clock: its texts and numbers are Qt's local date and time, and a new time zone shows within a second.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include <QDateTime>
#include <QLocale>

#include "system/real_clock.h"

namespace qzr::gui {
namespace {

// The time text as the clock label has always shown it: the locale's long format without the zone.
std::string qtTimeText(const QTime& t) {
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QStringLiteral("t")).replace(QStringLiteral("  "), QStringLiteral(" "));
    return t.toString(format.trimmed()).toStdString();
}

TEST(SystemClock, AgreesWithQtsLocalDateAndTime) {
    SystemClock clock;
    bool compared = false;
    for (int attempt = 0; attempt < 20 && !compared; ++attempt) {
        const QDateTime a = QDateTime::currentDateTime();
        const std::string time = clock.timeText(), date = clock.dateText();
        const double seconds = clock.secondsSinceMidnight();
        const int toNext = clock.msToNextSecond();
        const QDateTime b = QDateTime::currentDateTime();
        if (a.time().second() != b.time().second() || a.date() != b.date()) continue; // a second turned meanwhile
        compared = true;
        EXPECT_EQ(time, qtTimeText(a.time()));
        EXPECT_EQ(date, QLocale::system().toString(a.date(), QLocale::ShortFormat).toStdString());
        EXPECT_GE(seconds, a.time().msecsSinceStartOfDay() / 1000.0);
        EXPECT_LE(seconds, b.time().msecsSinceStartOfDay() / 1000.0);
        EXPECT_GE(toNext, 1000 - b.time().msec());
        EXPECT_LE(toNext, 1000 - a.time().msec());
    }
    EXPECT_TRUE(compared);
}

// Formats of hours, minutes, seconds and AM/PM are written out directly; what they give is what Qt gives,
// and any other format is Qt's to write.
TEST(TimeFormat, WritesWhatQtWritesForEveryFormat) {
    const struct {
        const char* format;
        bool plain;
    } formats[] = {
        {"HH:mm:ss", true},       {"h:mm:ss AP", true},    {"hh:mm:ss ap", true}, {"H.mm.ss", true},
        {"AP h:mm:ss", true},     {"h:m:s", true},         {"HH:mm", true},       {"h:mm:ss 'Uhr'", false},
        {"HH'h'mm", false},       {"h:mm:ss A", false},    {"hhh:mm", false},     {"h:mm:ss Ap", false},
        {"HH:mm:ss.zzz", false},  {"H:mm:ss t", false},
    };
    const QTime times[] = {{0, 0, 0}, {0, 5, 9}, {9, 59, 59}, {11, 59, 59}, {12, 0, 0}, {12, 30, 5}, {13, 5, 9}, {23, 59, 59}};
    for (const auto& f : formats) {
        const TimeFormat format(QString::fromLatin1(f.format));
        EXPECT_EQ(format.plain(), f.plain) << f.format;
        for (const QTime& t : times)
            EXPECT_EQ(format.text(t), t.toString(QString::fromLatin1(f.format)).toStdString())
                << f.format << " at " << t.toString().toStdString();
    }
}

// The zone is looked up again when the second turns, as a clock on the wall would be set anew.
TEST(SystemClock, ANewTimeZoneShowsFromTheNextSecond) {
    const char* old = std::getenv("TZ");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("TZ", "UTC0", 1);
    tzset();
    SystemClock clock;
    const double utc = clock.secondsSinceMidnight();
    setenv("TZ", "QZR-5", 1); // five hours east of Greenwich
    const std::time_t start = std::time(nullptr);
    while (std::time(nullptr) == start) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double east = clock.secondsSinceMidnight();
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    const double ahead = std::fmod(east - utc + 86400, 86400);
    EXPECT_NEAR(ahead, 5 * 3600, 2.5) << "utc " << utc << ", five hours east " << east;
}

} // namespace
} // namespace qzr::gui
