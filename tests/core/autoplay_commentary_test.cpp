// The host's commentary: the lifelines left and the lines `writeHostLines` draws for each question band.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "autoplay/commentary.h"
#include "autoplay_fixture.h"
#include "random_source.h"

namespace qzr::autoplay_test {
namespace {

const std::string kTen = "If you loose at this level, you will get Rs. 10,000.";
const std::string kAssured = "If you loose at this level, you will get Rs. 3,20,000/-.";
const std::string kTopStake =
    "If you win at this level you will get Rs. 1 crore, but if you loose you will get Rs. 3,20,000/- only.";
const std::string kNoLifelineUsed = "You haven't used any lifeline. Very Well Played.";

// writeHostLines as the contestant calls it: curLevel already raised past the question on screen.
void generateFor(HandBuiltStage& s, int question, int lifelinesLeft, double r) {
    s.f.game.curLevel = static_cast<int16_t>(question + 1);
    s.f.questionNo.setCaption(std::to_string(question));
    Control* icons[] = {&s.f.fiftyFiftyIcon, &s.f.phoneFriendIcon, &s.f.audiencePollIcon};
    for (int i = 0; i < 3; ++i) icons[i]->setEnabled(i < lifelinesLeft);
    s.f.host.line1 = s.f.host.line2 = s.f.host.line3 = "old";
    s.random.script.clear();
    s.random.push({r});
    writeHostLines(s.f);
}

// The r that makes a pick of n come out as p.
double pickOf(int p, int n) { return (p - 0.5) / n; }

TEST(HostCommentary, LifeLineCountsTheEnabledIcons) {
    HandBuiltStage s(ShowLike);
    for (int mask = 0; mask < 8; ++mask) {
        s.f.fiftyFiftyIcon.setEnabled(mask & 1);
        s.f.phoneFriendIcon.setEnabled(mask & 2);
        s.f.audiencePollIcon.setEnabled(mask & 4);
        EXPECT_EQ(s.f.lifelinesLeft(), __builtin_popcount(mask)) << "icons " << mask;
    }
}

TEST(HostCommentary, NoLinesBeforeQuestionFiveNorPastFifteen) {
    HandBuiltStage s(ShowLike);
    for (int question : {0, 1, 4, 16}) {
        generateFor(s, question, 2, 0.5);
        EXPECT_EQ(s.f.host.line1 + s.f.host.line2 + s.f.host.line3, "oldoldold") << "question " << question;
        EXPECT_EQ(s.random.script.size(), 1u) << "no pick drawn";
    }
}

struct LinesCase {
    int question, pick;
    std::string msg1, msg2; // msg2 "old" where the band sets one line only
};

TEST(HostCommentary, LinesByQuestionBandAndPick) {
    const LinesCase cases[] = {
        {5, 1, "You are at level 5.", "old"},
        {5, 2, "You haven't used any lifeline. Well Played.", "old"},
        {5, 3, " No No No No No.....", "old"},
        {5, 4, "If you loose at this level, you will get Rs. 0.", "old"},
        {6, 1, "You are at level 6 (Least Risk).", "old"},
        {6, 2, "You haven't used any lifeline. Well Played.", "old"},
        {6, 3, kTen, "old"},
        {7, 1, "You are at level 7.", "old"},
        {8, 1, "You are at level 8.", "old"},
        {8, 2, kNoLifelineUsed, "old"},
        {9, 3, kTen, "old"},
        {10, 1, "You are at level 10.", kNoLifelineUsed},
        {10, 2, "You are at level 10.", kTen},
        {10, 3, kNoLifelineUsed, kTen},
        {11, 1, "You are at level 11 (Least Risk).", kNoLifelineUsed},
        {11, 2, "You are at level 11 (Least Risk).", kAssured},
        {11, 3, kNoLifelineUsed, kAssured},
        {12, 1, "You are at level 12.", kNoLifelineUsed},
        {13, 2, "You are at level 13.", kAssured},
        {14, 3, kNoLifelineUsed, kAssured},
    };
    HandBuiltStage s(ShowLike);
    for (const LinesCase& c : cases) {
        SCOPED_TRACE("question " + std::to_string(c.question) + " pick " + std::to_string(c.pick));
        generateFor(s, c.question, 3, pickOf(c.pick, c.question == 5 ? 4 : 3));
        EXPECT_EQ(s.f.host.line1, c.msg1);
        EXPECT_EQ(s.f.host.line2, c.msg2);
        EXPECT_EQ(s.f.host.line3, "old");
        EXPECT_TRUE(s.random.script.empty()) << "one pick drawn";
    }
}

TEST(HostCommentary, LifelineRemarkByLifelinesLeftAndQuestion) {
    const struct {
        int left, question;
        const char* remark;
    } rows[] = {
        {0, 5, "Unfortunately all your lifelines have been used."},
        {0, 7, "Unfortunately all your lifelines have been used."},
        {0, 15, "All your lifelines have been used."},
        {1, 6, "You have used two lifelines."},
        {1, 14, "You have used two lifelines."},
        {1, 15, "You have used two lifelines. You should have used all."},
        {2, 6, "You have used just one lifeline. Intelligently played."},
        {2, 7, "You have used just one lifeline. Well played."},
        {2, 15, "You have used just one lifeline. You should have used all."},
        {3, 5, "You haven't used any lifeline. Well Played."},
        {3, 9, "You haven't used any lifeline. Very Well Played."},
        {3, 12, "You haven't used any lifeline. Very Well Played."},
        {3, 15, "You haven't used any lifeline. WHY???"},
    };
    HandBuiltStage s(ShowLike);
    for (const auto& row : rows) {
        SCOPED_TRACE("lifelines left " + std::to_string(row.left) + ", question " + std::to_string(row.question));
        // The pick that puts the remark first (5 to 9), or into the second line (10 to 15).
        const int n = row.question == 5 ? 4 : row.question == 15 ? 10 : 3;
        const int p = row.question <= 9 ? 2 : 1;
        generateFor(s, row.question, row.left, pickOf(p, n));
        EXPECT_EQ(s.f.lifelinesLeft(), row.left);
        EXPECT_EQ(row.question <= 9 ? s.f.host.line1 : s.f.host.line2, row.remark);
    }
}

TEST(HostCommentary, TheTenCombinationsAtQuestionFifteen) {
    const std::string r1 = "You are at level 15.", r2 = "You have used two lifelines. You should have used all.",
                      r3 = kTopStake, r4 = "You should have withdrawn the amount.", r5 = "No No No No No.....";
    const std::array<std::string, 3> table[] = {
        {r1, r2, r3}, {r1, r3, r4}, {r1, r4, r5}, {r1, r2, r4}, {r1, r2, r5},
        {r1, r3, r5}, {r2, r3, r4}, {r2, r4, r5}, {r2, r3, r5}, {r3, r4, r5},
    };
    HandBuiltStage s(ShowLike);
    for (int p = 1; p <= 10; ++p) {
        SCOPED_TRACE("pick " + std::to_string(p));
        generateFor(s, 15, 1, pickOf(p, 10));
        EXPECT_EQ((std::array{s.f.host.line1, s.f.host.line2, s.f.host.line3}), table[p - 1]);
    }
    generateFor(s, 15, 1, 0.99999);
    EXPECT_EQ(s.f.host.line1, r3) << "the last pick";
}

TEST(HostCommentary, QuestionFifteenCombinationsComeUpAboutEquallyOften) {
    Scheduler scheduler;
    MemorySettingsStore store;
    RecordingWindowServices windows;
    VirtualClock clock{[&scheduler] { return scheduler.now(); }};
    ClockSeededRandom random{11, [] { return int64_t{0}; }};
    Services services{store, random, clock, windows, Screen{}, "/usr/libexec/xscreensaver", "/usr/local/bin"};
    GameBoard f(services, scheduler, false);
    f.questionNo.setCaption("15");
    std::map<std::string, int> seen;
    const int runs = 20000;
    for (int i = 0; i < runs; ++i) {
        f.game.curLevel = 16;
        writeHostLines(f);
        ++seen[f.host.line1 + "|" + f.host.line2 + "|" + f.host.line3];
    }
    EXPECT_EQ(seen.size(), 10u);
    for (const auto& [lines, count] : seen) {
        EXPECT_GT(count, runs / 10 * 0.9) << lines;
        EXPECT_LT(count, runs / 10 * 1.1) << lines;
    }
}

// Hidden icons of a game without lifelines are enabled by the new game all the same: none counts as used.
TEST(HostCommentary, LifelinesOffEveryRemarkSaysNoneWasUsed) {
    HandBuiltStage s(ShowLike, false);
    GameBoard& f = s.f;
    f.startDelayTimer.setEnabled(true);
    s.runTo(5000); // the start delay's new game
    ASSERT_EQ(f.questionNo.caption(), "1");
    ASSERT_FALSE(f.fiftyFiftyIcon.visible());
    for (int question : {5, 8, 15}) {
        SCOPED_TRACE("question " + std::to_string(question));
        f.game.curLevel = static_cast<int16_t>(question + 1);
        s.random.push({pickOf(question == 15 ? 7 : 2, question == 5 ? 4 : question == 15 ? 10 : 3)});
        writeHostLines(f);
        EXPECT_EQ(f.lifelinesLeft(), 3);
        EXPECT_EQ(f.host.line1.rfind("You haven't used any lifeline.", 0), 0u) << f.host.line1;
    }
}

TEST(HostCommentary, ShowLikeHandOffCallsGenerateAfterRaisingTheLevel) {
    Stage s(ShowLike);
    s.showQuestion(8, "A");
    s.useLifelines({"phone"});
    s.random.push({s.roll(1), pickOf(1, 3)});
    s.runTo(4000);
    EXPECT_EQ(s.f.game.curLevel, 9);
    EXPECT_EQ(s.f.host.line1, "You are at level 8.");
    EXPECT_EQ(s.f.lifelinesLeft(), 2);
}

} // namespace
} // namespace qzr::autoplay_test
