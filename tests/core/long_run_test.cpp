// Thousands of self-played games in virtual time with the real seeded generator, in every game type,
// with lifelines on and off: the rules that must hold after every tick, games that never stall, and every
// result left on screen long enough to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "board/ladder.h"
#include "board/pictures.h"
#include "settings/settings.h"
#include "sim.h"

namespace qzr {
namespace {

constexpr int kGames = 2000;
// The games of each case are spread over several seeds.
constexpr uint64_t kSeeds[] = {20261212, 1, 2, 3};
// A game lasts a few minutes of virtual time at most; far longer means the loop of games has stopped.
constexpr int64_t kStallMs = 30 * 60 * 1000;
// The automatic OK leaves every button a second at least, and presses it at the first beat after that second.
constexpr int64_t kReadMs = 1000, kLongestOnScreenMs = 6000;

struct RunCase {
    const char* option;
    const char* lifelines; // "1" on, "2" off
};

// Checks the game screen after every timer tick and follows each game from its start to its OK.
class Watcher {
public:
    // No person plays along, so the state after one tick is the state before the next.
    explicit Watcher(sim::Simulation& sim) : sim_(sim), f_(sim.form()), before_(snapshot()) {
        sim.onTick = [this](const Timer& t) {
            afterTick(t, before_);
            before_ = snapshot();
        };
        for (const std::string& name : pictures::stockNames()) stock_.insert(name);
        sim.onChange = [this](const Change& c) {
            const bool appeared = c.prop == Prop::Visible && c.control->visible();
            if (appeared || c.prop == Prop::Caption) shownAt_[c.control] = sim_.now();
            if (c.prop == Prop::Picture && !c.control->picture().empty()) {
                ASSERT_TRUE(stock_.count(c.control->picture()))
                    << c.control->name() << " shows '" << c.control->picture() << "', not in the stock";
            }
        };
    }

    int gamesEnded = 0, wins = 0, withdrawals = 0, polls = 0, fiftyFifties = 0;
    int64_t lastEnd = 0;
    std::set<int64_t> onScreenMs; // how long the pressed buttons were shown

private:
    struct Before {
        int16_t curLevel;
        bool hostOk, messageOk, pollShown;
        int64_t hostSince, messageSince; // since when each OK and the words on its panel are shown as they are
    };

    Before snapshot() const {
        return {f_.game.curLevel,
                f_.hostPanelOk.visible(),
                f_.messagePanelOk.visible(),
                f_.pollPanel.visible(),
                std::max(shownAt(f_.hostPanelOk), shownAt(f_.hostCaption)),
                std::max(shownAt(f_.messagePanelOk), shownAt(f_.messageText))};
    }

    int64_t shownAt(const Control& c) const {
        const auto it = shownAt_.find(&c);
        return it == shownAt_.end() ? 0 : it->second;
    }

    void afterTick(const Timer& t, const Before& before) {
        if (testing::Test::HasFatalFailure()) return; // one report is enough; the run stops at its next step
        ASSERT_GE(f_.game.curLevel, 1);
        ASSERT_LE(f_.game.curLevel, 16);
        if (f_.pollPanel.visible()) {
            ASSERT_EQ(std::stoi(f_.pollShareA.caption()) + std::stoi(f_.pollShareB.caption()) +
                          std::stoi(f_.pollShareC.caption()) + std::stoi(f_.pollShareD.caption()),
                      100)
                << "poll shown at " << sim_.now();
            if (!before.pollShown) ++polls;
        }
        if (&t == &f_.decisionTimer && f_.game.curLevel == before.curLevel + 1) checkChosenLetter();
        if (&t == &f_.autoOkTimer) checkOkPress(before);
        if (&t == &f_.startDelayTimer || &t == &f_.restartDelayTimer || &t == &f_.celebrationTimer) checkGameStart();
    }

    // The contestant has just chosen a letter: never one that fifty-fifty removed.
    void checkChosenLetter() {
        const int i = indexOf(f_.game.chosenLetter);
        ASSERT_GE(i, 0) << "chosen: '" << f_.game.chosenLetter << "'";
        ASSERT_TRUE(f_.letter(i).visible()) << "removed letter " << f_.game.chosenLetter << " chosen";
        if (!f_.letter(0).visible() || !f_.letter(1).visible() || !f_.letter(2).visible() || !f_.letter(3).visible())
            ++fiftyFifties;
    }

    // The automatic OK pressed the button that was shown before its beat and is gone after it.
    void checkOkPress(const Before& before) {
        const bool hostPressed = before.hostOk && !f_.hostPanelOk.visible();
        const bool messagePressed = !before.hostOk && before.messageOk && !f_.messagePanelOk.visible();
        if (hostPressed) checkReadable("host panel", before.hostSince);
        if (messagePressed) checkReadable("message panel", before.messageSince);
        if (hostPressed && before.curLevel >= 16) {
            ASSERT_TRUE(f_.celebrationTimer.enabled()) << "the top prize starts the celebration";
            endGame();
            ++wins;
        } else if (messagePressed) {
            // A wrong answer has raised curLevel past the question lost; a withdrawal has not.
            const int64_t amount = f_.game.hasWithdrawn ? ladder::payAfterWithdraw(f_.game.curLevel)
                                                        : ladder::payAfterWrong(f_.game.curLevel - 1);
            ASSERT_EQ(f_.messageText.caption(),
                      "You have won " + std::to_string(amount) + " .... Thanks for playing !!!");
            ASSERT_TRUE(f_.restartDelayTimer.enabled());
            endGame();
            if (f_.game.hasWithdrawn) ++withdrawals;
        }
    }

    // Right, wrong or a withdrawal, in every question: the button and its words readable for a second, pressed
    // within the next beat.
    void checkReadable(const char* panel, int64_t since) {
        const int64_t shown = sim_.now() - since;
        ASSERT_GE(shown, kReadMs) << panel << " pressed away at " << sim_.now();
        ASSERT_LE(shown, kLongestOnScreenMs) << panel << " pressed at " << sim_.now();
        onScreenMs.insert(shown);
    }

    void endGame() {
        ASSERT_FALSE(ended_) << "a game ended twice";
        ended_ = true;
        ++gamesEnded;
        lastEnd = sim_.now();
    }

    // A new game may start only after the one before ended with its OK.
    void checkGameStart() {
        const double started = settings::counter(sim_.store, settings::GameStarted);
        if (started == started_) return;
        ASSERT_EQ(started, started_ + 1);
        if (started_ > 0) { ASSERT_TRUE(ended_) << "game " << started_ << " did not end with an OK"; }
        started_ = started;
        ended_ = false;
    }

    sim::Simulation& sim_;
    const GameBoard& f_;
    std::set<std::string> stock_;
    std::map<const Control*, int64_t> shownAt_;
    Before before_;
    double started_ = 0;
    bool ended_ = false;
};

// Totals of one case over its seeds.
struct Tally {
    int games = 0, wins = 0, withdrawals = 0, polls = 0, fiftyFifties = 0;
    std::set<int64_t> onScreenMs;
    double virtualMinutes = 0;

    void add(const Watcher& w, int64_t now) {
        games += w.gamesEnded;
        wins += w.wins;
        withdrawals += w.withdrawals;
        polls += w.polls;
        fiftyFifties += w.fiftyFifties;
        onScreenMs.insert(w.onScreenMs.begin(), w.onScreenMs.end());
        virtualMinutes += now / 60000.0;
    }
};

TEST(LongRunTest, TwoThousandGamesInEveryGameTypeWithAndWithoutLifelines) {
    const RunCase cases[] = {{"1", "1"}, {"1", "2"}, {"2", "1"}, {"2", "2"}, {"3", "1"}, {"3", "2"}};
    for (const RunCase& c : cases) {
        const auto wallStart = std::chrono::steady_clock::now();
        Tally tally;
        for (const uint64_t seed : kSeeds) {
            SCOPED_TRACE(std::string("Option ") + c.option + ", Lifelines " + c.lifelines + ", seed " +
                         std::to_string(seed));
            sim::Options options;
            options.seed = seed;
            options.sets = {{"Option", c.option}, {"Lifelines", c.lifelines}};
            sim::Simulation sim(options);
            Watcher watch(sim);
            while (watch.gamesEnded < kGames / static_cast<int>(std::size(kSeeds)) &&
                   !testing::Test::HasFatalFailure()) {
                sim.runTo(sim.now() + 60000);
                ASSERT_LT(sim.now() - watch.lastEnd, kStallMs) << "no game ended for 30 minutes";
            }
            if (testing::Test::HasFatalFailure()) return;
            tally.add(watch, sim.now());
        }

        SCOPED_TRACE(std::string("Option ") + c.option + ", Lifelines " + c.lifelines);
        const bool lifelinesOn = std::string(c.lifelines) == "1";
        EXPECT_GT(tally.wins, 0);
        EXPECT_EQ(tally.polls > 0, lifelinesOn);
        EXPECT_EQ(tally.fiftyFifties > 0, lifelinesOn);
        EXPECT_EQ(tally.withdrawals > 0, lifelinesOn) << "with lifelines off all three count as available";
        EXPECT_GT(tally.onScreenMs.size(), 1u) << "the press is not bound to one moment of the reveals";
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("Option %s, Lifelines %s: %d games (%d won, %d withdrawn) in %.0f virtual minutes, %.1f s; "
                    "OK buttons on screen %.1f to %.1f s\n",
                    c.option, c.lifelines, tally.games, tally.wins, tally.withdrawals, tally.virtualMinutes, seconds,
                    *tally.onScreenMs.begin() / 1000.0, *tally.onScreenMs.rbegin() / 1000.0);
    }
}

} // namespace
} // namespace qzr
