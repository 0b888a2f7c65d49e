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

// The label shows the locale's long time format without its zone; whatever else the format holds stays, for Qt
// to write.
TEST(SystemClock, TheTimeOfDayLeavesOutOnlyTheTimeZone) {
    const struct {
        const char* longFormat;
        const char* shown;
    } formats[] = {
        {"HH:mm:ss", "HH:mm:ss"},
        {"h:mm:ss AP", "h:mm:ss AP"},
        {"hh:mm:ss ap", "hh:mm:ss ap"},
        {"H.mm.ss", "H.mm.ss"},
        {"AP h:mm:ss", "AP h:mm:ss"},
        {"h:m:s", "h:m:s"},
        {"HH:mm", "HH:mm"},
        {"h:mm:ss 'Uhr'", "h:mm:ss 'Uhr'"},
        {"HH'h'mm", "HH'h'mm"},
        {"h:mm:ss A", "h:mm:ss A"},
        {"hhh:mm", "hhh:mm"},
        {"h:mm:ss Ap", "h:mm:ss Ap"},
        {"HH:mm:ss.zzz", "HH:mm:ss.zzz"},
        {"H:mm:ss t", "H:mm:ss"},
        {"h:mm:ss AP t", "h:mm:ss AP"},
        {"t HH:mm:ss", "HH:mm:ss"},
        {"H:mm:ss tttt", "H:mm:ss"},
        {" HH:mm:ss t ", "HH:mm:ss"},
    };
    for (const auto& f : formats)
        EXPECT_EQ(withoutTimeZone(QString::fromLatin1(f.longFormat)).toStdString(), f.shown) << f.longFormat;

    // Every locale's own long format, at any time of day: no zone, no stray or doubled space, the minutes there.
    const QTime times[] = {{0, 0, 0},  {0, 5, 9},   {9, 59, 59}, {11, 59, 59},
                           {12, 0, 0}, {12, 30, 5}, {13, 5, 9},  {23, 59, 59}};
    for (const char* name : {"C", "en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "ar_EG", "hi_IN"}) {
        const QString shown = withoutTimeZone(QLocale(QString::fromLatin1(name)).timeFormat(QLocale::LongFormat));
        EXPECT_FALSE(shown.contains(QLatin1Char('t'))) << name << ": " << shown.toStdString();
        for (const QTime& t : times) {
            const std::string text = t.toString(shown).toStdString();
            EXPECT_EQ(QString::fromStdString(text).trimmed().toStdString(), text) << name;
            EXPECT_EQ(text.find("  "), std::string::npos) << name << ": " << text;
            EXPECT_NE(text.find(std::to_string(t.minute())), std::string::npos) << name << ": " << text;
        }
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
    if (saved) setenv("TZ", saved->c_str(), 1);
    else unsetenv("TZ");
    tzset();
    const double ahead = std::fmod(east - utc + 86400, 86400);
    EXPECT_NEAR(ahead, 5 * 3600, 2.5) << "utc " << utc << ", five hours east " << east;
}

} // namespace
} // namespace qzr::gui
