// When a game screen in real time needs waking: clock ticks that repeat the shown second are slept through.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board_under_test.h"
#include "fixture.h"
#include "memory_settings_store.h"
#include "random_source.h"
#include "recording_window_services.h"
#include "screen/game_screen.h"
#include "sim.h"
#include "virtual_clock.h"

namespace qzr {
namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

// A loaded screen that plays by chance, with a clock whose seconds turn `turnMs` into each virtual second.
// It logs every change with its moment, and can run either way a front end would: tick by tick, or from wake
// to wake as the real-time front end sleeps.
struct Watched {
    Watched(int turnMs, const Settings& settings)
        : clock([this] { return now(); }, 12 * 3600.0 + (1000 - turnMs) % 1000 / 1000.0),
          random(7, [this] { return now(); }) {
        for (const auto& [key, text] : settings) store.set(key, text);
        GameScreen::Watcher watcher;
        watcher.changed = [this](const Change& c) {
            if (!c.control) return;
            const Control& k = *c.control;
            changes.push_back({now(), k.name() + "." + propName(c.prop) + "=" + sim::value(k, c.prop),
                               c.prop == Prop::Caption && !k.visible()});
        };
        watcher.ticked = [this](const Timer& t) { otherTicked |= &t != &game->form().clockTimer; };
        game = std::make_unique<GameScreen>(
            Services{store, random, clock, windows, Screen{}, "/usr/libexec/xscreensaver", "/usr/local/bin"}, false,
            watcher);
    }
    int64_t now() const { return game ? game->now() : 0; }

    // Sleeps from wake to wake up to `until`; a wake that ran only clock ticks and changed nothing is idle.
    void sleepTo(int64_t until) {
        for (auto wake = game->nextWake(); wake && *wake <= until; wake = game->nextWake()) {
            const size_t before = changes.size();
            otherTicked = false;
            game->advanceTo(*wake);
            wakes.push_back(*wake);
            if (!otherTicked && changes.size() == before) idleWakes.push_back(*wake);
        }
        game->advanceTo(until);
    }

    struct Logged {
        int64_t at;
        std::string what;
        bool hiddenCaption; // a caption no one sees: its control is hidden
    };
    std::vector<Logged> changes;
    std::vector<int64_t> wakes, idleWakes;
    bool otherTicked = false;

    MemorySettingsStore store;
    RecordingWindowServices windows;
    VirtualClock clock;
    ClockSeededRandom random;
    std::unique_ptr<GameScreen> game;
};

std::vector<int64_t> every(int64_t step, int64_t until) {
    std::vector<int64_t> times;
    for (int64_t t = step; t <= until; t += step) times.push_back(t);
    return times;
}

// Before the start delay ends at 5 s only the clock (twice a second) and the blinking title (four times) run.
TEST(Wake, SleepsThroughClockTicksThatRepeatTheShownSecond) {
    const struct {
        const char* what;
        int turnMs;
        Settings settings;
        int64_t from; // a person's input wakes the screen then
        std::vector<int64_t> wakes;
    } cases[] = {
        {"second turns between ticks", 750, {}, 0, {1000, 2000, 3000, 4000, 5000}},
        {"second turns on a tick", 500, {}, 0, {500, 1500, 2500, 3500, 4500, 5000}},
        {"second turns just after a tick", 501, {}, 0, {1000, 2000, 3000, 4000, 5000}},
        {"second turns with the whole second", 0, {}, 0, {1000, 2000, 3000, 4000, 5000}},
        {"input after the turn, before its tick", 750, {}, 800, {1000, 2000, 3000, 4000, 5000}},
        {"input before the turn", 750, {}, 600, {1000, 2000, 3000, 4000, 5000}},
        {"clock hidden: only the start delay", 750, {{"DateTime", "False"}}, 0, {5000}},
        {"blinking title comes first", 750, {{"TextBlinking", "1"}}, 0, every(250, 5000)},
        {"blinking title, clock hidden", 750, {{"TextBlinking", "1"}, {"DateTime", "False"}}, 0, every(250, 5000)},
    };
    for (const auto& c : cases) {
        Watched w(c.turnMs, c.settings);
        w.game->advanceTo(c.from);
        w.sleepTo(5000);
        EXPECT_EQ(w.wakes, c.wakes) << c.what;
    }
}

// The skipped ticks run on the way to the next wake, at their own moments: the screen goes through exactly the
// changes it would have gone through tick by tick, and none that a person could see falls between two wakes.
TEST(Wake, SkippedTicksShowWhatEveryTickWouldHaveShown) {
    const struct {
        int turnMs;
        Settings settings;
    } cases[] = {
        {750, {}},
        {0, {}},
        {333, {{"Option", "3"}, {"Lifelines", "1"}}},
        {120, {{"TextBlinking", "1"}, {"Option", "1"}}},
        {999, {{"DateTime", "False"}, {"Lifelines", "1"}}},
    };
    const int64_t until = 3 * 60 * 1000;
    for (const auto& c : cases) {
        const std::string what = "second turns at " + std::to_string(c.turnMs) + " ms";
        Watched ticking(c.turnMs, c.settings), sleeping(c.turnMs, c.settings);
        ticking.game->advanceTo(until);
        sleeping.sleepTo(until);

        ASSERT_EQ(sleeping.changes.size(), ticking.changes.size()) << what;
        for (size_t i = 0; i < ticking.changes.size(); ++i) {
            const auto& [at, change, hidden] = ticking.changes[i];
            ASSERT_EQ(sleeping.changes[i].at, at) << what << ": " << change;
            ASSERT_EQ(sleeping.changes[i].what, change) << what << " at " << at;
        }
        const std::set<int64_t> woke(sleeping.wakes.begin(), sleeping.wakes.end());
        for (const auto& [at, change, hidden] : ticking.changes)
            EXPECT_TRUE(at == 0 || woke.contains(at) || hidden) << what << ": slept through " << at << " " << change;
        EXPECT_EQ(sleeping.idleWakes, std::vector<int64_t>{}) << what;
        EXPECT_FALSE(ticking.game->form().questionNo.caption().empty()) << what << ": a game is under way";
    }
}

// A clock tick that shows or hides the label matters whatever the time says. The label set against its setting
// is a state the game itself never reaches, so the board is one of the test's own.
TEST(Wake, ATickThatShowsOrHidesTheClockIsNeverSkipped) {
    for (const bool dateTime : {true, false}) {
        test::BoardUnderTest board({{"DateTime", dateTime ? "True" : "False"}});
        board.f.clockLabel.setVisible(!dateTime);
        EXPECT_EQ(saver::clockChangeDue(board.f), 500) << dateTime;
        board.advance(500);
        EXPECT_EQ(board.form().clockLabel.visible(), dateTime);
    }
}

TEST(Wake, NoneOnceTheScreenHasClosed) {
    Watched w(750, {});
    w.game->keyDown();
    EXPECT_FALSE(w.game->nextWake());
}

// The fake clock's answer agrees with its own texts to the millisecond, also where its start falls between two
// milliseconds or has no exact binary form, and across midnight.
TEST(VirtualClock, SaysWhenItsTimeTextTurns) {
    for (const double start : {43200.0, 43200.3, 43200.999, 43200.0006, 86399.9, 86399.9996, 86399.25, 1.7}) {
        int64_t now = 0;
        VirtualClock clock([&] { return now; }, start);
        for (int64_t at = 0; at < 2500; at += 37) {
            now = at;
            const std::string shown = clock.timeText();
            const int ms = clock.msToNextSecond();
            ASSERT_TRUE(ms >= 1 && ms <= 1000) << start << " at " << at << ": " << ms;
            now = at + ms - 1;
            EXPECT_EQ(clock.timeText(), shown) << start << " at " << at;
            now = at + ms;
            EXPECT_NE(clock.timeText(), shown) << start << " at " << at;
        }
    }
}

} // namespace
} // namespace qzr
