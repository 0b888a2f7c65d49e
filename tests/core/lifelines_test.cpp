// Scenario tests of the three lifelines: fifty-fifty, the audience poll, phone a friend, and the icons' hover box.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/decision.h"
#include "board_under_test.h"
#include "fixture.h"
#include "lifelines/audience_poll.h"
#include "lifelines/fifty_fifty.h"
#include "lifelines/phone_friend.h"
#include "random_source.h"
#include "scripted_random.h"
#include "screen/events.h"
#include "board/game_board.h"

namespace qzr {
namespace {

constexpr Screen kSmall{1024, 768, 96};
constexpr Screen kLarge{1920, 1080, 96};

// A loaded board of its own on a chosen screen, lifelines on, with a question shown by hand: the lifeline
// handlers run on it directly.
struct Stage : test::BoardUnderTest {
    explicit Stage(Screen screen = kSmall, const std::string& theme = "2", bool preview = false,
                   RandomSource* source = nullptr)
        : BoardUnderTest({{"Lifelines", "1"}, {"Background", theme}}, preview, screen, source) {}

    // The board as it stands when a question is on screen: all answers offered, all lifelines available.
    void showQuestion(const std::string& correct, int level = 1) {
        GameBoard& g = f;
        g.game.curLevel = static_cast<int16_t>(level);
        g.correctLetter.setCaption(correct);
        for (int i = 0; i < 4; ++i) {
            g.answerTexts[i].setCaption("answer " + letterOf(i));
            g.answerTexts[i].setEnabled(true);
            g.answerTexts[i].setVisible(true);
            g.letter(i).setEnabled(true);
            g.letter(i).setVisible(true);
            g.bar(i).setEnabled(true);
        }
        for (Control* icon : g.lifelineIcons()) icon->setEnabled(true);
        g.game.removedByFiftyFifty = {};
    }

    // Removes the answers named in `letters` the way fifty-fifty leaves them: bar disabled, letter and text hidden.
    void remove(const std::string& letters) {
        for (char c : letters) {
            const int i = c - 'A';
            f.bar(i).setEnabled(false);
            f.letter(i).setVisible(false);
            f.answerTexts[i].setVisible(false);
            f.game.removedByFiftyFifty[i] = true;
        }
    }

    void hover(const std::string& name) { move(name); }
};

// Scripts 100 votes with the given counts for A, B, C, D, then the draw of the bias unit.
void scriptPoll(ScriptedRandom& r, std::array<int, 4> votes, double biasDraw = 0.0) {
    const double forLetter[4] = {0.1, 0.3, 0.6, 0.9};
    for (int i = 0; i < 4; ++i)
        for (int n = 0; n < votes[i]; ++n) r.push({forLetter[i]});
    r.push({biasDraw});
}

// The draw that gives bias unit k at a level.
double biasFor(int k, int level) { return (k + 0.5) / (25 - level); }

std::string offered(GameBoard& f) {
    std::string s;
    for (int i = 0; i < 4; ++i)
        if (f.letter(i).visible()) s += letterOf(i);
    return s;
}

// Every property a person can see, control by control.
std::vector<std::string> screenOf(GameBoard& f) {
    std::vector<std::string> out;
    for (const Control* c : f.controls()) {
        std::ostringstream s;
        const Bounds& b = c->bounds();
        s << c->name() << " '" << c->caption() << "' v" << c->visible() << " e" << c->enabled() << " p=" << c->picture()
          << " fg" << c->foreColor().r << ',' << c->foreColor().g << ',' << c->foreColor().b << " bg"
          << c->backColor().r << ',' << c->backColor().g << ',' << c->backColor().b << " [" << b.left << ',' << b.top
          << ',' << b.width << ',' << b.height << "] " << c->fontSize();
        out.push_back(s.str());
    }
    return out;
}

// ---------------------------------------------------------------- fifty-fifty

struct KeptCase {
    std::string correct;
    std::vector<double> draws;
    std::string offeredAfter; // the two letters left on the board
    int drawsUsed;
};

TEST(LifelinesFiftyFifty, KeepsCorrectAndTheDrawnWrongAnswer) {
    const std::vector<KeptCase> cases = {
        {"A", {0.0}, "AB", 1},      {"A", {0.5}, "AC", 1},           {"A", {0.999}, "AD", 1},
        {"D", {0.0}, "AD", 1},      {"D", {0.5}, "BD", 1},           {"D", {0.999}, "CD", 1},
        {"B", {0.1}, "AB", 1},      {"B", {0.6}, "BC", 1},           {"B", {0.9}, "BD", 1},
        {"B", {0.3, 0.6}, "BC", 2}, {"B", {0.3, 0.3, 0.9}, "BD", 3}, {"C", {0.1}, "AC", 1},
        {"C", {0.3}, "BC", 1},      {"C", {0.6, 0.1}, "AC", 2},      {"C", {0.6, 0.6, 0.6, 0.9}, "CD", 4},
    };
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.correct + " first draw " + std::to_string(c.draws.front()));
        Stage s;
        s.showQuestion(c.correct);
        for (double d : c.draws) s.random.push({d});
        s.random.fallback = 0.77; // a draw beyond the script would show in the result
        s.click("Image9");
        GameBoard& f = s.f;
        EXPECT_EQ(offered(f), c.offeredAfter);
        EXPECT_EQ(s.random.draws, c.drawsUsed);
        EXPECT_EQ(s.random.reseeds, 0);
        for (int i = 0; i < 4; ++i) {
            const bool kept = c.offeredAfter.find(letterOf(i)) != std::string::npos;
            EXPECT_EQ(f.answerTexts[i].visible(), kept) << i;
            EXPECT_EQ(f.bar(i).enabled(), kept) << i;
            EXPECT_EQ(f.game.removedByFiftyFifty[i], !kept) << i;
        }
        EXPECT_FALSE(f.fiftyFiftyIcon.enabled());
        EXPECT_EQ(f.fiftyFiftyIcon.picture(), "b50dis");
    }
}

// A uniform stream of draws (twelve evenly spread values, repeated) keeps each wrong answer equally often,
// for every correct letter, and the correct answer is never removed.
TEST(LifelinesFiftyFifty, EachWrongAnswerIsKeptEquallyOften) {
    for (const std::string correct : {"A", "B", "C", "D"}) {
        SCOPED_TRACE(correct);
        Stage s;
        for (int cycle = 0; cycle < 4; ++cycle)
            for (int j = 0; j < 12; ++j) s.random.push({(j + 0.5) / 12});
        std::map<std::string, int> kept;
        while (!s.random.script.empty()) {
            s.showQuestion(correct);
            useFiftyFifty(s.f);
            const std::string left = offered(s.f);
            ASSERT_EQ(left.size(), 2u);
            ASSERT_NE(left.find(correct), std::string::npos) << "correct answer removed";
            for (char c : left)
                if (std::string(1, c) != correct) ++kept[std::string(1, c)];
        }
        ASSERT_EQ(kept.size(), 3u);
        for (const auto& [letter, n] : kept) EXPECT_EQ(n, kept.begin()->second) << letter;
    }
}

TEST(LifelinesFiftyFifty, UsedPicturesFollowTheTheme) {
    const std::vector<std::pair<std::string, std::array<std::string, 3>>> themes = {
        {"1", {"Image4", "Image7", "Image8"}},
        {"2", {"b50dis", "bphonedis", "baudiencedis"}},
        {"3", {"r50dis", "rphonedis", "rAudiencedis"}},
    };
    for (const auto& [theme, used] : themes) {
        SCOPED_TRACE("theme " + theme);
        Stage s(kSmall, theme);
        s.showQuestion("B");
        s.click("Image9");
        s.click("Image10");
        s.click("Image11");
        GameBoard& f = s.f;
        EXPECT_EQ(f.fiftyFiftyIcon.picture(), used[0]);
        EXPECT_EQ(f.phoneFriendIcon.picture(), used[1]);
        EXPECT_EQ(f.audiencePollIcon.picture(), used[2]);
        for (Control* icon : f.lifelineIcons()) EXPECT_FALSE(icon->enabled()) << icon->name();
    }
}

// ---------------------------------------------------------------- hover box

struct HoverCase {
    Screen screen;
    std::string icon;
    Bounds box;
};

TEST(LifelinesHover, IconGrowsToTheEnlargedBoxAndKeepsIt) {
    const std::vector<HoverCase> cases = {
        {kSmall, "Image9", {11470, 670, 1405, 775}},
        {kSmall, "Image10", {12670, 70, 1405, 775}},
        {kSmall, "Image11", {13750, 670, 1405, 775}},
        // 28800 x 16200 twips: Int(1405 x 1.875) = 2634, Int(775 x 1.40625) = 1089.
        {kLarge, "Image9", {21506, 942, 2634, 1089}},
        {kLarge, "Image10", {23756, 98, 2634, 1089}},
        {kLarge, "Image11", {25781, 942, 2634, 1089}},
    };
    for (const HoverCase& c : cases) {
        SCOPED_TRACE(c.icon + " on " + std::to_string(c.screen.widthPx));
        Stage s(c.screen);
        s.showQuestion("A");
        Control& icon = *s.f.find(c.icon);
        const Bounds before = icon.bounds();
        s.hover(c.icon);
        EXPECT_EQ(icon.bounds(), c.box);
        s.hover(c.icon);
        EXPECT_EQ(icon.bounds(), c.box);
        EXPECT_NE(before, c.box);
        // Nothing shrinks it back: a lifeline used and a further movement leave the box as it is.
        s.click(c.icon);
        EXPECT_EQ(icon.bounds(), c.box);
    }
}

TEST(LifelinesHover, OnlyTheIconUnderThePointerGrows) {
    Stage s;
    s.showQuestion("A");
    const Bounds phone = s.f.phoneFriendIcon.bounds(), poll = s.f.audiencePollIcon.bounds();
    s.hover("Image9");
    EXPECT_EQ(s.f.phoneFriendIcon.bounds(), phone);
    EXPECT_EQ(s.f.audiencePollIcon.bounds(), poll);
}

// The preview window shows the screen a tenth wide and an eighth high; the box shrinks with it.
TEST(LifelinesHover, PreviewBoxShrinksLikeTheScaledScreen) {
    Stage s(kSmall, "2", true);
    s.showQuestion("A");
    s.hover("Image9");
    EXPECT_EQ(s.f.fiftyFiftyIcon.bounds(), (Bounds{1147, 83.75, 140.5, 96.875}));
}

// ---------------------------------------------------------------- the poll

struct BiasCase {
    const char* what;
    int level;
    std::string correct;
    std::array<int, 4> votes;
    int k;
    std::array<int, 4> after;
};

TEST(LifelinesPoll, BiasFavoursTheCorrectAnswerByLevel) {
    const std::vector<BiasCase> cases = {
        {"no bias", 1, "D", {40, 30, 20, 10}, 0, {40, 30, 20, 10}},
        {"largest unit at question 1", 1, "A", {25, 25, 25, 25}, 23, {94, 2, 2, 2}},
        {"largest unit at question 15", 15, "C", {25, 25, 25, 25}, 9, {16, 16, 52, 16}},
        {"after a choice at question 15", 16, "B", {25, 25, 25, 25}, 8, {17, 49, 17, 17}},
        {"one share below 0", 1, "A", {40, 40, 18, 2}, 10, {62, 30, 8, 0}},
        {"every other share below 0", 1, "B", {5, 80, 10, 5}, 20, {0, 100, 0, 0}},
    };
    for (const BiasCase& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        s.showQuestion(c.correct, c.level);
        scriptPoll(s.random, c.votes, biasFor(c.k, c.level));
        EXPECT_EQ(pollAudience(s.f).shares, c.after);
        EXPECT_EQ(s.random.draws, 101);
        EXPECT_EQ(s.random.reseeds, 0);
    }
}

TEST(LifelinesPoll, NoCorrectLetterMeansNoBiasAndNoBiasDraw) {
    Stage s;
    s.showQuestion("");
    scriptPoll(s.random, {10, 20, 30, 40}, 0.999);
    EXPECT_EQ(pollAudience(s.f).shares, (std::array<int, 4>{10, 20, 30, 40}));
    EXPECT_EQ(s.random.draws, 100);
}

struct MoveCase {
    std::string removed;
    std::string correct;
    int k;
    std::array<int, 4> after;
};

// Votes of A, B, C, D are 10, 20, 30, 40 before the bias; the earlier removed letter goes to the earlier kept one.
TEST(LifelinesPoll, RemovedAnswersVotesMoveAfterFiftyFifty) {
    const std::vector<MoveCase> cases = {
        {"AB", "C", 0, {0, 0, 40, 60}},
        {"AC", "B", 0, {0, 30, 0, 70}},
        {"AD", "B", 0, {0, 30, 70, 0}},
        {"BC", "A", 0, {30, 0, 0, 70}},
        {"BD", "A", 0, {30, 0, 70, 0}},
        {"CD", "A", 0, {40, 60, 0, 0}},
        // The bias comes first (C +15, the others -5), then the moves: B to A, D to C.
        {"BD", "C", 5, {20, 0, 80, 0}},
        // Only a removed pair counts as fifty-fifty.
        {"ABCD", "A", 0, {10, 20, 30, 40}},
        {"ABD", "C", 0, {10, 20, 30, 40}},
        {"C", "A", 0, {10, 20, 30, 40}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE("removed " + c.removed + ", k " + std::to_string(c.k));
        Stage s;
        s.showQuestion(c.correct);
        s.remove(c.removed);
        scriptPoll(s.random, {10, 20, 30, 40}, biasFor(c.k, 1));
        EXPECT_EQ(pollAudience(s.f).shares, c.after);
    }
}

struct LeaderCase {
    std::array<int, 4> votes;
    int max1;
    std::string max1Chr;
    int max2;
    std::string max2Chr;
};

TEST(LifelinesPoll, LeaderAndRunnerUpWithTheirTieRules) {
    const std::vector<LeaderCase> cases =
        {
            {{25, 25, 25, 25}, 25, "A", 25, "B"}, // all tied: the earliest letters
            {{10, 30, 30, 30}, 30, "B", 30, "C"}, // leader tie to B; runner-up order A, C, D
            {{30, 10, 30, 30}, 30, "A", 30, "C"},
            {{20, 20, 40, 20}, 40, "C", 20, "A"}, // runner-up order A, B, D keeps A on ties
            {{10, 20, 20, 50}, 50, "D", 20, "C"}, // a D leader looks at A, C, B: the B-C tie goes to C
            {{10, 25, 15, 50}, 50, "D", 25, "B"},
            {{0, 0, 0, 100}, 100, "D", 0, "A"},
            {{40, 0, 20, 40}, 40, "A", 40, "D"},
            {{5, 60, 5, 30}, 60, "B", 30, "D"},
        };
    for (const LeaderCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.votes));
        Stage s;
        s.showQuestion("A");
        scriptPoll(s.random, c.votes, 0.0);
        const poll::Result r = pollAudience(s.f);
        EXPECT_EQ(r.leaderShare, c.max1);
        EXPECT_EQ(r.leaderLetter, c.max1Chr);
        EXPECT_EQ(r.runnerUpShare, c.max2);
        EXPECT_EQ(r.runnerUpLetter, c.max2Chr);
    }
}

// Many polls with a real generator, at every level, with and without fifty-fifty.
TEST(LifelinesPoll, VotesAlwaysAddUpTo100AndNoneIsNegative) {
    ClockSeededRandom rng(2024, [] { return int64_t{0}; });
    Stage s(kSmall, "2", false, &rng);
    for (int level = 1; level <= 16; ++level) {
        for (const std::string removed : {"", "AB", "AC", "AD", "BC", "BD", "CD"}) {
            for (int n = 0; n < 40; ++n) {
                s.showQuestion(letterOf(n % 4), level);
                s.remove(removed);
                const poll::Result r = pollAudience(s.f);
                const auto v = r.shares;
                ASSERT_EQ(v[0] + v[1] + v[2] + v[3], 100) << level << " " << removed;
                for (int i = 0; i < 4; ++i) {
                    ASSERT_GE(v[i], 0);
                    ASSERT_LE(v[i], r.leaderShare);
                    if (removed.find(letterOf(i)) != std::string::npos) { ASSERT_EQ(v[i], 0); }
                }
                ASSERT_EQ(v[indexOf(r.leaderLetter)], r.leaderShare);
                ASSERT_EQ(v[indexOf(r.runnerUpLetter)], r.runnerUpShare);
                ASSERT_NE(r.leaderLetter, r.runnerUpLetter);
            }
        }
    }
}

// With a real generator: the audience and the friend lean hard towards the answer at question 1 and
// far less at question 15.
TEST(LifelinesPoll, BiasWeakensAsTheLevelRises) {
    struct Tally {
        int correctShare = 0, correctLeads = 0, sure = 0;
    };
    auto tally = [](int level) {
        ClockSeededRandom rng(99, [] { return int64_t{0}; });
        Stage s(kSmall, "2", false, &rng);
        Tally t;
        for (int n = 0; n < 1000; ++n) {
            const std::string correct = letterOf(n % 4);
            s.showQuestion(correct, level);
            const poll::Result audience = pollAudience(s.f);
            t.correctShare += audience.shares[n % 4];
            t.correctLeads += audience.leaderLetter == correct;
            usePhoneFriend(s.f);
            t.sure += s.f.friendText.caption().rfind("I am sure", 0) == 0;
        }
        return t;
    };
    const Tally first = tally(1), last = tally(15);
    // Mean share of the correct answer: 25 + 3 x the mean unit (11.5 at question 1, 4.5 at question 15).
    EXPECT_NEAR(first.correctShare / 1000.0, 59.5, 2.0);
    EXPECT_NEAR(last.correctShare / 1000.0, 38.5, 2.0);
    EXPECT_GT(first.correctLeads, 900);
    EXPECT_GT(first.correctLeads - last.correctLeads, 50);
    EXPECT_GT(first.sure, 250);
    EXPECT_LT(last.sure, 10);
}

TEST(LifelinesPoll, PanelShowsBarsAndNumbersInDesignTwips) {
    for (const Screen screen : {kSmall, kLarge}) {
        SCOPED_TRACE(screen.widthPx);
        Stage s(screen);
        s.showQuestion("A");
        const Bounds frame = s.f.pollPanel.bounds();
        const Bounds redBar = s.f.pollBarA.bounds();
        scriptPoll(s.random, {40, 40, 18, 2}, biasFor(10, 1)); // ends 62, 30, 8, 0
        s.click("Image11");
        GameBoard& f = s.f;
        const std::array<int, 4> share{62, 30, 8, 0};
        const std::array<Control*, 4> black{&f.pollShadowA, &f.pollShadowB, &f.pollShadowC, &f.pollShadowD};
        const std::array<Control*, 4> coloured{&f.pollBarA, &f.pollBarB, &f.pollBarC, &f.pollBarD};
        const std::array<Control*, 4> numbers{&f.pollShareA, &f.pollShareB, &f.pollShareC, &f.pollShareD};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(letterOf(i));
            EXPECT_EQ(black[i]->bounds().height, 10 * share[i]);
            EXPECT_EQ(black[i]->bounds().top, 1460 - 10 * share[i]);
            EXPECT_EQ(coloured[i]->bounds().height, 10 * share[i]);
            EXPECT_EQ(coloured[i]->bounds().top, 1500 - 10 * share[i]);
            EXPECT_EQ(numbers[i]->caption(), std::to_string(share[i]));
        }
        // The panel and the bars' left edges and widths keep their scaled values.
        EXPECT_EQ(f.pollPanel.bounds(), frame);
        EXPECT_EQ(f.pollBarA.bounds().left, redBar.left);
        EXPECT_EQ(f.pollBarA.bounds().width, redBar.width);
        EXPECT_TRUE(f.pollPanel.visible());
        EXPECT_TRUE(f.pollBarA.shown());
        EXPECT_FALSE(f.audiencePollIcon.enabled());
        EXPECT_EQ(f.audiencePollIcon.picture(), "baudiencedis");
        EXPECT_EQ(s.random.reseeds, 0);
    }
}

TEST(LifelinesPoll, PollAfterFiftyFiftyShowsTwoEmptyBars) {
    Stage s;
    s.showQuestion("B");
    s.random.push({0.6}); // fifty-fifty keeps C beside B
    s.click("Image9");
    scriptPoll(s.random, {10, 20, 30, 40}, 0.0); // A to B, D to C
    s.click("Image11");
    GameBoard& f = s.f;
    EXPECT_EQ(f.pollShareA.caption(), "0");
    EXPECT_EQ(f.pollShareB.caption(), "30");
    EXPECT_EQ(f.pollShareC.caption(), "70");
    EXPECT_EQ(f.pollShareD.caption(), "0");
    EXPECT_EQ(f.pollBarA.bounds().height, 0);
    EXPECT_EQ(f.pollBarA.bounds().top, 1500);
    EXPECT_EQ(f.pollShadowD.bounds().height, 0);
    EXPECT_EQ(f.pollShadowD.bounds().top, 1460);
}

// ---------------------------------------------------------------- the friend

struct FriendCase {
    const char* what;
    std::string removed;
    std::array<int, 4> votes;
    std::string sentence;
};

TEST(LifelinesFriend, SentenceByTheFirstMatchingRow) {
    const std::vector<FriendCase> cases = {
        {"above 70", "", {71, 9, 10, 10}, "I am sure the answer is A"},
        {"exactly 70", "", {10, 70, 10, 10}, "I think the answer is B"},
        {"above 50", "", {10, 10, 51, 29}, "I think the answer is C"},
        {"50 to 50 after fifty-fifty names the earlier", "BD", {30, 20, 30, 20}, "I think it is A"},
        {"50 to 50 after fifty-fifty, B and D kept", "AC", {20, 30, 20, 30}, "I think it is B"},
        {"close race, leader first", "", {35, 40, 15, 10}, "I think it is either B or A"},
        {"a D leader's runner-up: C before B", "", {5, 30, 30, 35}, "I think it is either D or C"},
        {"exactly 10 apart", "", {45, 35, 10, 10}, "I guess it is A"},
        {"50 without fifty-fifty, close", "", {5, 50, 41, 4}, "I think it is either B or C"},
        {"50 without fifty-fifty, clear", "", {20, 10, 50, 20}, "I guess it is C"},
    };
    for (const FriendCase& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        s.showQuestion("A");
        s.remove(c.removed);
        // Removed answers' votes move to the kept ones, so script them on the kept letters directly.
        scriptPoll(s.random, c.votes, 0.0);
        s.click("Image10");
        GameBoard& f = s.f;
        EXPECT_EQ(f.friendText.caption(), c.sentence);
        EXPECT_TRUE(f.friendPanel.visible());
        EXPECT_TRUE(f.friendText.shown());
        EXPECT_FALSE(f.phoneFriendIcon.enabled());
        EXPECT_EQ(f.phoneFriendIcon.picture(), "bphonedis");
        EXPECT_FALSE(f.pollPanel.visible()); // the friend's poll stays hidden
    }
}

TEST(LifelinesFriend, FriendAndAudienceRunTwoIndependentPolls) {
    Stage s;
    s.showQuestion("C", 10);
    scriptPoll(s.random, {10, 60, 20, 10}, 0.0);
    s.click("Image10");
    scriptPoll(s.random, {10, 20, 60, 10}, 0.0);
    s.click("Image11");
    GameBoard& f = s.f;
    EXPECT_EQ(f.friendText.caption(), "I think the answer is B");
    EXPECT_EQ(f.pollShareB.caption(), "20");
    EXPECT_EQ(f.pollShareC.caption(), "60");
    EXPECT_EQ(s.random.draws, 202);
}

// ---------------------------------------------------------------- click or contestant

struct SameScreenCase {
    std::string icon;
    double roll; // the contestant's decision draw that lands in this lifeline's band
    std::vector<double> lifelineDraws;
};

TEST(LifelinesBothWays, ClickAndContestantGiveTheSameScreen) {
    std::vector<double> poll;
    for (int n = 0; n < 100; ++n) poll.push_back((n % 7) / 7.0);
    poll.push_back(0.4);
    const std::vector<SameScreenCase> cases = {
        {"Image9", 179.5 / 204, {0.3, 0.9}}, // autoRoll 180: fifty-fifty
        {"Image10", 189.5 / 204, poll},      // autoRoll 190: phone a friend
        {"Image11", 199.5 / 204, poll},      // autoRoll 200: audience poll
    };
    for (const SameScreenCase& c : cases) {
        SCOPED_TRACE(c.icon);
        Stage byClick, byContestant;
        byClick.showQuestion("B");
        byContestant.showQuestion("B");
        for (double d : c.lifelineDraws) byClick.random.push({d});
        byContestant.random.push({c.roll});
        for (double d : c.lifelineDraws) byContestant.random.push({d});

        byClick.click(c.icon);
        decisionTick(byContestant.f);

        EXPECT_FALSE(byClick.f.find(c.icon)->enabled());
        EXPECT_EQ(byContestant.f.contestant.autoRoll, static_cast<int>(c.roll * 204) + 1);
        EXPECT_EQ(screenOf(byContestant.f), screenOf(byClick.f));
        EXPECT_TRUE(byContestant.random.script.empty());
    }
}

} // namespace
} // namespace qzr
