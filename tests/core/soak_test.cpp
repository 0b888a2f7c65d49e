// Random play for hours: a person clicks every clickable control at random moments through long self-played runs
// of every game type, lifelines on and off, and the games must go on. QZR_SOAK_MINUTES asks for a longer soak.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "sim.h"

namespace qzr {
namespace {

// Every control a person can click, but those that end the saver (the "Exit" label, the background, a key):
// a closed screen plays no more.
const char* const kClickable[] = {
    "lblStart", "lblLock", "lblWith",      "Command4",     "Command1",     "Image9",       "Image10",
    "Image11",  "lblA",    "lblB",         "lblC",         "lblD",         "ImgA",         "ImgB",
    "ImgC",     "ImgD",    "lblAnswer(0)", "lblAnswer(1)", "lblAnswer(2)", "lblAnswer(3)",
};

// The longest game (fifteen questions, every lifeline with its wait, the slowest reveals, the celebration and the
// restart delay) lasts well under ten minutes; a quarter of an hour without a new game means the loop has stopped.
constexpr int64_t kStallMs = 15 * 60 * 1000;
// Virtual time of one run: long enough for a stall to show many times over.
constexpr int64_t kRunMs = 36 * 60 * 60 * 1000;
// A person's clicks come at any millisecond, so they fall between every pair of steps. Each game has its own pace:
// a busy person locks in at the first questions, a slow one at the later ones.
constexpr int64_t kLongestGapsMs[] = {1000, 5000, 20000, 60000};

struct SoakCase {
    const char* option;
    const char* lifelines; // "1" on, "2" off
};

// One run: the contestant plays, a seeded person clicks at random, and the rules are checked after every tick.
class SoakRun {
public:
    SoakRun(const SoakCase& c, uint64_t seed) : case_(c), seed_(seed), sim_(options(c, seed)), person_(seed) {
        sim_.store.onWrite = [this](const std::string& key, const std::string&) {
            if (key != "GameStarted" || sim_.now() == 0) return; // the load writes the counter too
            ++games;
            lastStart_ = sim_.now();
            longestGap_ =
                kLongestGapsMs[std::uniform_int_distribution<size_t>(0, std::size(kLongestGapsMs) - 1)(person_)];
        };
        sim_.onTick = [this](const Timer& t) { check(t.name() + " tick"); };
    }

    void run(int64_t until) {
        while (sim_.now() < until && !testing::Test::HasFatalFailure()) {
            sim_.screen().advanceTo(sim_.now() + std::uniform_int_distribution<int64_t>(0, longestGap_)(person_));
            const char* name = pick();
            sim_.screen().click(sim_.screen().control(name));
            remember(name);
            check(std::string("click on ") + name);
        }
    }

    int games = 0;
    int clicks = 0;

private:
    static sim::Options options(const SoakCase& c, uint64_t seed) {
        sim::Options o;
        o.seed = seed;
        o.sets = {{"Option", c.option}, {"Lifelines", c.lifelines}};
        return o;
    }

    // Mostly a control that reacts now (a hidden or disabled one ignores the click), sometimes any.
    const char* pick() {
        std::vector<const char*> live;
        for (const char* name : kClickable)
            if (sim_.screen().control(name)->active()) live.push_back(name);
        const bool any = live.empty() || std::uniform_int_distribution<int>(0, 3)(person_) == 0;
        const auto& from = any ? std::vector<const char*>(std::begin(kClickable), std::end(kClickable)) : live;
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(person_)];
    }

    // Every click as qzr-sim's action: the simulator replays the run exactly from them.
    void remember(const char* name) {
        ++clicks;
        clicks_.push_back("--at '" + std::to_string(sim_.now()) + ":click:" + name + "'");
    }

    // Where a fault showed, and the simulator's command line (build/tools/qzr-sim/qzr-sim) that replays the run up to it.
    std::string where(const std::string& after) const {
        const std::string path = testing::TempDir() + "qzr-soak-replay.sh";
        if (std::FILE* out = std::fopen(path.c_str(), "w")) {
            std::fprintf(out, "qzr-sim --seed %llu --set Option=%s --set Lifelines=%s --until %lld --trace",
                         static_cast<unsigned long long>(seed_), case_.option, case_.lifelines,
                         static_cast<long long>(sim_.now()));
            for (const std::string& c : clicks_) std::fprintf(out, " %s", c.c_str());
            std::fprintf(out, "\n");
            std::fclose(out);
        }
        return "at " + std::to_string(sim_.now()) + " ms after " + after + "; the game before started at " +
               std::to_string(lastStart_) + " ms; replay: " + path;
    }

    void check(const std::string& after) {
        if (testing::Test::HasFatalFailure()) return; // one report is enough; the run stops at its next step
        const GameBoard& f = sim_.form();
        ASSERT_FALSE(sim_.screen().closed()) << where(after);
        ASSERT_GE(f.game.curLevel, 1) << where(after);
        ASSERT_LE(f.game.curLevel, 16) << where(after);
        // The contestant answers each question once: curLevel is the question shown, or one above once answered.
        if (const int shown = std::atoi(f.questionNo.caption().c_str()); shown > 0) {
            ASSERT_GE(f.game.curLevel, shown) << where(after);
            ASSERT_LE(f.game.curLevel, shown + 1) << where(after);
        }
        if (f.pollPanel.visible()) {
            ASSERT_EQ(std::stoi(f.pollShareA.caption()) + std::stoi(f.pollShareB.caption()) +
                          std::stoi(f.pollShareC.caption()) + std::stoi(f.pollShareD.caption()),
                      100)
                << "poll shown " << where(after);
        }
        ASSERT_LT(sim_.now() - lastStart_, kStallMs) << "no new game for a quarter of an hour, " << where(after);
    }

    SoakCase case_;
    uint64_t seed_;
    sim::Simulation sim_;
    std::mt19937_64 person_;
    int64_t lastStart_ = 0;
    int64_t longestGap_ = kLongestGapsMs[0];
    std::vector<std::string> clicks_;
};

// Minutes of wall-clock time the soak may take; unset: one round of every case, about two seconds in all.
double soakMinutes() {
    const char* text = std::getenv("QZR_SOAK_MINUTES");
    return text ? std::atof(text) : 0;
}

TEST(SoakTest, RandomClicksNeverStopTheGamesInAnyGameType) {
    const SoakCase cases[] = {{"1", "1"}, {"1", "2"}, {"2", "1"}, {"2", "2"}, {"3", "1"}, {"3", "2"}};
    const auto start = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double, std::ratio<60>>(soakMinutes());
    // Each round plays every case with a new seed, so a longer soak also meets new games.
    for (uint64_t round = 0; round == 0 || std::chrono::steady_clock::now() - start < budget; ++round) {
        for (const SoakCase& c : cases) {
            const uint64_t seed = 20261301 + round;
            SCOPED_TRACE(std::string("seed ") + std::to_string(seed) + ", Option " + c.option + ", Lifelines " +
                         c.lifelines);
            SoakRun run(c, seed);
            run.run(kRunMs);
            if (testing::Test::HasFatalFailure()) return;
            EXPECT_GT(run.games, kRunMs / (60 * 60 * 1000)) << "fewer than a game an hour";
            std::printf("seed %llu, Option %s, Lifelines %s: %d games, %d clicks\n",
                        static_cast<unsigned long long>(seed), c.option, c.lifelines, run.games, run.clicks);
        }
    }
}

} // namespace
} // namespace qzr
