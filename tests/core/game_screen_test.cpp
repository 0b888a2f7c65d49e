// The door into the core: several game screens in one process, each as if it were alone.
#include <gtest/gtest.h>

#include <sstream>

#include "sim.h"

namespace qzr {
namespace {

sim::Options options(uint64_t seed, const char* option) {
    sim::Options o;
    o.seed = seed;
    o.sets = {{"Option", option}, {"Lifelines", "1"}};
    return o;
}

// The first line where two traces part, with the line before it; empty when they are the same.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string lx, ly, before;
    while (true) {
        const bool gx = static_cast<bool>(std::getline(x, lx)), gy = static_cast<bool>(std::getline(y, ly));
        if (!gx && !gy) return "";
        if (!gx || !gy || lx != ly)
            return "after '" + before + "': '" + (gx ? lx : "<end>") + "' vs '" + (gy ? ly : "<end>") + "'";
        before = lx;
    }
}

std::string dumpOf(sim::Simulation& s) {
    std::ostringstream out;
    s.dump(out);
    return out.str();
}

// Each screen owns its scheduler, form, timers and event table: interleaving two of them, with a person
// playing on one, leaves each exactly where it would be alone.
TEST(GameScreens, TwoInOneProcessShareNothing) {
    const int64_t end = 20 * 60 * 1000;
    std::ostringstream traceA, traceB, soloA, soloB;
    sim::Options a = options(3, "3"), b = options(4, "1");
    b.actions = {{6000, sim::Action::Kind::Click, "lblC"}, {7000, sim::Action::Kind::Click, "lblLock"}};
    sim::Simulation screenA(a, &traceA), screenB(b, &traceB);
    for (int64_t t = 0; t < end; t += 700) { // time steps that split the screens' ticks differently
        screenA.runTo(t);
        screenB.runTo(t);
    }
    screenA.runTo(end);
    screenB.runTo(end);
    sim::Simulation aloneA(a, &soloA), aloneB(b, &soloB);
    aloneA.runTo(end);
    aloneB.runTo(end);

    EXPECT_EQ(firstDifference(traceA.str(), soloA.str()), "");
    EXPECT_EQ(firstDifference(traceB.str(), soloB.str()), "");
    EXPECT_EQ(firstDifference(dumpOf(screenA), dumpOf(aloneA)), "");
    EXPECT_EQ(firstDifference(dumpOf(screenB), dumpOf(aloneB)), "");
    EXPECT_NE(dumpOf(screenA), dumpOf(screenB));
    EXPECT_GT(screenA.form().game.curLevel + screenB.form().game.curLevel, 2) << "both have played";
}

TEST(GameScreens, ClosingOneLeavesTheOtherRunning) {
    sim::Simulation first(options(1, "2")), second(options(1, "2"));
    first.runTo(1000);
    second.runTo(1000);
    first.screen().keyDown();
    EXPECT_TRUE(first.screen().closed());
    EXPECT_FALSE(first.screen().nextDue());
    EXPECT_FALSE(second.screen().closed());
    second.runTo(10000);
    EXPECT_EQ(second.form().questionNo.caption(), "1") << "the second plays its first game";
}

} // namespace
} // namespace qzr
