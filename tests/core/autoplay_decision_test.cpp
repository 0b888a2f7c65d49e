// The contestant's decision: the roll and its bands, withdrawal, lifeline calls with their wait, re-rolls.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>

#include "autoplay/decision.h"
#include "autoplay_fixture.h"
#include "random_source.h"

namespace qzr::autoplay_test {
namespace {

const std::string kWithdrawText =
    "I want to Withdraw the amount.........................................................................";

// What one roll at one level leads to: "right" (the correct letter), a letter, or a lifeline.
struct RollCase {
    int level, roll;
    std::string outcome;
};

TEST(ContestantDecision, RollBandsByLevel) {
    const RollCase cases[] = {
        {1, 1, "right"},    {1, 170, "right"}, {1, 171, "A"},    {1, 172, "B"},      {1, 173, "C"},
        {1, 174, "D"},      {4, 171, "A"},     {4, 174, "D"},    {1, 175, "50"},     {1, 184, "50"},
        {1, 185, "phone"},  {1, 194, "phone"}, {1, 195, "poll"}, {1, 204, "poll"},   {5, 158, "right"},
        {5, 159, "A"},      {5, 162, "A"},     {5, 163, "B"},    {9, 166, "B"},      {9, 167, "C"},
        {9, 170, "C"},      {9, 171, "D"},     {9, 174, "D"},    {10, 146, "right"}, {10, 147, "A"},
        {10, 153, "A"},     {10, 154, "B"},    {14, 161, "C"},   {14, 167, "C"},     {14, 168, "D"},
        {15, 134, "right"}, {15, 135, "A"},    {15, 144, "A"},   {15, 145, "B"},     {15, 155, "C"},
        {15, 164, "C"},     {15, 165, "D"},    {15, 174, "D"},   {15, 175, "50"},    {15, 204, "poll"},
    };
    const std::map<std::string, Control GameBoard::*> icons{{"50", &GameBoard::fiftyFiftyIcon},
                                                            {"phone", &GameBoard::phoneFriendIcon},
                                                            {"poll", &GameBoard::audiencePollIcon}};
    for (const RollCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " roll " + std::to_string(c.roll));
        Stage s(Fast);
        s.showQuestion(c.level, "B");
        s.random.push({s.roll(c.roll)});
        s.runTo(4000);
        EXPECT_EQ(s.f.contestant.autoRoll, c.roll);
        EXPECT_FALSE(s.f.decisionTimer.enabled());
        if (icons.count(c.outcome)) {
            EXPECT_EQ(s.f.game.curLevel, c.level);
            EXPECT_FALSE((s.f.*icons.at(c.outcome)).enabled()) << "the lifeline was used";
            EXPECT_TRUE(s.f.lifelineWaitTimer.enabled());
            EXPECT_FALSE(s.f.game.mayWithdraw);
        } else {
            EXPECT_EQ(s.f.game.chosenLetter, c.outcome == "right" ? "B" : c.outcome);
            EXPECT_EQ(s.f.game.curLevel, c.level + 1);
            EXPECT_FALSE(s.f.lifelineWaitTimer.enabled());
            EXPECT_TRUE(s.f.game.mayWithdraw);
        }
    }
}

TEST(ContestantDecision, ThresholdsOfTheLevelBand) {
    struct Cuts {
        int level, right, a, b, c;
    };
    const Cuts table[] = {{1, 171, 172, 173, 174}, {4, 171, 172, 173, 174},  {5, 159, 163, 167, 171},
                          {9, 159, 163, 167, 171}, {10, 147, 154, 161, 168}, {14, 147, 154, 161, 168},
                          {15, 135, 145, 155, 165}};
    for (const Cuts& c : table) {
        Stage s(Fast);
        s.showQuestion(c.level, "A");
        s.runTo(4000);
        EXPECT_EQ((std::array{s.f.contestant.cutRight, s.f.contestant.cutA, s.f.contestant.cutB, s.f.contestant.cutC}),
                  (std::array{c.right, c.a, c.b, c.c}))
            << "level " << c.level;
    }
}

TEST(ContestantDecision, LifelinesOffNeverCallALifelineNorReachDAtTheFirstLevels) {
    Stage s(Fast, false);
    EXPECT_EQ(s.f.contestant.rollMax, 173);
    EXPECT_FALSE(s.f.fiftyFiftyIcon.visible());
    s.showQuestion(3, "A"); // the icons are hidden, but enabled as at every new game
    s.random.push({0.99999});
    s.runTo(4000);
    EXPECT_EQ(s.f.contestant.autoRoll, 173);
    EXPECT_EQ(s.f.game.chosenLetter, "C");
    EXPECT_FALSE(s.f.lifelineWaitTimer.enabled());
}

// --- Withdrawal ------------------------------------------------------------------------------------

enum class Check { Withdraws, Stays, Skipped }; // Skipped: no withdrawal roll is drawn at all

struct WithdrawCase {
    int level, lifelinesLeft, w;
    bool mayWithdraw;
    Check check;
};

TEST(ContestantDecision, WithdrawalByLifelinesLeftAndLevel) {
    const WithdrawCase cases[] = {
        {8, 0, 65, true, Check::Stays},      {8, 0, 66, true, Check::Withdraws},  {8, 1, 90, true, Check::Stays},
        {8, 1, 91, true, Check::Withdraws},  {5, 0, 100, true, Check::Withdraws}, {15, 1, 100, true, Check::Withdraws},
        {2, 1, 100, true, Check::Withdraws}, {8, 2, 100, true, Check::Skipped},   {8, 3, 100, true, Check::Skipped},
        {6, 0, 100, true, Check::Skipped},   {11, 0, 100, true, Check::Skipped},  {8, 0, 100, false, Check::Skipped},
    };
    for (const WithdrawCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " left " + std::to_string(c.lifelinesLeft) + " w " +
                     std::to_string(c.w) + (c.mayWithdraw ? "" : " after a lifeline"));
        Stage s(Fast);
        s.showQuestion(c.level, "A");
        const char* icons[] = {"50", "phone", "poll"};
        for (int i = c.mayWithdraw ? c.lifelinesLeft : 1; i < 3; ++i) s.useLifelines({icons[i]});
        int64_t decision = 4000;
        if (!c.mayWithdraw) {
            // The contestant calls the last lifeline (staying at w = 1); its next decision follows the wait.
            s.random.push({Stage::withdrawal(1), s.roll(180)});
            s.runTo(decision);
            ASSERT_FALSE(s.f.fiftyFiftyIcon.enabled());
            decision = 16000;
        }
        const int draws = s.random.draws;
        // Where no withdrawal roll is drawn, the first value is taken by the decision roll.
        s.random.push({c.check == Check::Skipped ? s.roll(2) : Stage::withdrawal(c.w), s.roll(1)});
        s.runTo(decision);
        const bool withdraws = c.check == Check::Withdraws;
        EXPECT_EQ(s.f.game.hasWithdrawn, withdraws);
        EXPECT_EQ(s.f.messagePanelOk.visible(), withdraws);
        EXPECT_EQ(s.f.game.curLevel, withdraws ? c.level : c.level + 1) << "no decision after withdrawing";
        if (withdraws) {
            EXPECT_EQ(s.random.draws - draws, 1);
        } else EXPECT_EQ(s.f.contestant.autoRoll, c.check == Check::Skipped ? 2 : 1);
    }
}

// Level 16 (the top prize answered, before the celebration clears the board) is never played to with the
// decision timer running, so the rule is held on a board of its own: no withdrawal roll is drawn there.
TEST(ContestantDecision, NoWithdrawalRollAtLevelSixteen) {
    HandBuiltStage s(Fast);
    s.showQuestion(16, "A");
    s.useUpLifelines();
    s.random.push({s.roll(2), s.roll(1)});
    s.runTo(4000);
    EXPECT_FALSE(s.f.game.hasWithdrawn);
    EXPECT_FALSE(s.f.messagePanelOk.visible());
    EXPECT_EQ(s.f.contestant.autoRoll, 2) << "the first value went to the decision roll";
}

TEST(ContestantDecision, WithdrawalShowsTheMessagePanel) {
    HandBuiltStage s(ShowLike);
    GameBoard& f = s.f;
    s.showQuestion(8, "A");
    s.useUpLifelines();
    f.hostPanelPicture.setVisible(true);
    f.hostCaption.setVisible(true);
    f.hostPanelOk.setVisible(true);
    s.random.push({HandBuiltStage::withdrawal(100)});
    s.runTo(4000);
    EXPECT_EQ(f.messageText.caption(), kWithdrawText);
    for (const Control* c : {&f.messageText, &f.messagePanelPicture, &f.messagePanelOk})
        EXPECT_TRUE(c->visible()) << c->name();
    for (const Control* c : {&f.hostPanelOk, &f.hostCaption, &f.hostPanelPicture})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(f.game.hasWithdrawn);
    EXPECT_EQ(f.contestant.autoRoll, 0) << "no roll taken";
    EXPECT_FALSE(f.showRevealTimer.enabled()) << "no reveal";
    EXPECT_EQ(f.game.curLevel, 8);
    // Later ticks, until the game-over step stops the decision timer, take no decision either.
    s.runTo(8000);
    EXPECT_EQ(f.game.curLevel, 8);
    EXPECT_EQ(f.contestant.autoRoll, 0);
}

// --- Lifelines -------------------------------------------------------------------------------------

TEST(ContestantDecision, EachLifelineCallAndTheTwelveSecondWait) {
    struct Case {
        int roll;
        Control GameBoard::*icon;
    };
    for (const Case& c : {Case{180, &GameBoard::fiftyFiftyIcon}, Case{190, &GameBoard::phoneFriendIcon},
                          Case{200, &GameBoard::audiencePollIcon}}) {
        SCOPED_TRACE("roll " + std::to_string(c.roll));
        Stage s(Fast);
        const GameBoard& f = s.f;
        s.showQuestion(7, "C");
        s.random.push({s.roll(c.roll)});
        s.runTo(4000);
        EXPECT_FALSE((f.*c.icon).enabled()) << "the lifeline was used";
        EXPECT_EQ(f.game.curLevel, 7);
        EXPECT_FALSE(f.game.mayWithdraw);
        EXPECT_EQ(f.contestant.waitTicks, 1);
        EXPECT_FALSE(f.decisionTimer.enabled());
        EXPECT_TRUE(f.lifelineWaitTimer.enabled());
        s.runTo(8000);
        EXPECT_EQ(f.contestant.waitTicks, 2);
        EXPECT_FALSE(f.decisionTimer.enabled());
        s.runTo(12000);
        EXPECT_EQ(f.contestant.waitTicks, 3);
        EXPECT_TRUE(f.decisionTimer.enabled());
        EXPECT_FALSE(f.lifelineWaitTimer.enabled());
        s.random.script.clear();
        s.random.push({s.roll(1)});
        s.runTo(15999);
        EXPECT_EQ(f.game.curLevel, 7) << "the next decision comes 12 s after the call";
        s.runTo(16000);
        EXPECT_EQ(f.game.curLevel, 8);
        EXPECT_EQ(f.game.chosenLetter, "C");
    }
}

// A person's OK (on a lock-in's host panel) shows the next question while the contestant waits after a lifeline:
// that question gets its one decision 4 s later, and the old wait must not arm a second one.
TEST(ContestantDecision, ANextQuestionDuringALifelineWaitEndsTheWait) {
    for (int type : {Fast, Blinking, ShowLike}) {
        SCOPED_TRACE("game type " + std::to_string(type));
        HandBuiltStage s(type);
        GameBoard& f = s.f;
        s.showQuestion(6, "D");
        s.random.push({s.roll(200)}); // the audience poll
        s.runTo(4000);
        ASSERT_TRUE(f.lifelineWaitTimer.enabled());
        s.runTo(5000);
        f.hostPanelOk.setVisible(true);
        s.click("Command4");
        EXPECT_FALSE(f.lifelineWaitTimer.enabled());
        ASSERT_EQ(f.questionNo.caption(), "6");
        s.random.script.clear();
        s.random.push({s.roll(1)});
        s.runTo(9000);
        EXPECT_EQ(f.game.curLevel, 7);
        s.runTo(40000); // past the end of the old wait (12 s) and a decision after it (16 s)
        EXPECT_EQ(f.game.curLevel, 7) << "one decision for one question";
        EXPECT_FALSE(f.decisionTimer.enabled());
        EXPECT_TRUE(f.hostPanelOk.visible()) << "the reveal of that one decision";
    }
}

TEST(ContestantDecision, FiftyFiftyCalledByTheContestantRemovesTwoWrongLetters) {
    Stage s(Fast);
    s.showQuestion(7, "C");
    s.random.push({s.roll(180)});
    s.runTo(4000);
    EXPECT_TRUE(s.f.letterC.visible());
    EXPECT_EQ(s.f.letterA.visible() + s.f.letterB.visible() + s.f.letterC.visible() + s.f.letterD.visible(), 2);
}

TEST(ContestantDecision, NoWithdrawalAfterALifelineAtTheSameQuestion) {
    Stage s(Fast);
    const GameBoard& f = s.f;
    s.showQuestion(8, "A");
    s.useLifelines({"phone", "poll"});
    s.random.push({Stage::withdrawal(1), s.roll(180)}); // one lifeline left: stays at w = 1, then fifty-fifty
    s.runTo(4000);
    ASSERT_FALSE(f.fiftyFiftyIcon.enabled());
    s.random.script.clear();
    s.random.push({Stage::withdrawal(100)}); // would withdraw if the check ran
    s.runTo(16000);
    EXPECT_FALSE(f.game.hasWithdrawn);
    EXPECT_EQ(f.game.curLevel, 9);
}

TEST(ContestantDecision, TwoLifelinesInTurnEachWithItsOwnWait) {
    Stage s(Fast);
    const GameBoard& f = s.f;
    s.showQuestion(4, "D");
    s.random.push({s.roll(190)});
    s.runTo(4000);
    EXPECT_FALSE(f.phoneFriendIcon.enabled());
    s.random.script.clear();
    const int reseeds = s.random.reseeds;
    s.random.push({s.roll(190), s.roll(200)}); // phone again: used, so rolled again: the poll
    s.runTo(16000);
    EXPECT_FALSE(f.audiencePollIcon.enabled());
    EXPECT_EQ(s.random.reseeds - reseeds, 2);
    EXPECT_EQ(f.game.curLevel, 4);
    EXPECT_TRUE(f.lifelineWaitTimer.enabled());
    s.random.script.clear();
    s.runTo(27999);
    EXPECT_EQ(f.game.curLevel, 4);
    s.runTo(28000);
    EXPECT_EQ(f.game.curLevel, 5);
    EXPECT_EQ(f.game.chosenLetter, "D");
}

// --- Re-rolls --------------------------------------------------------------------------------------

TEST(ContestantDecision, RemovedLettersAndUsedLifelinesAreRolledAgain) {
    Stage s(Fast);
    s.showQuestion(12, "C");
    s.random.push({0.75}); // a person's fifty-fifty keeps C and D
    s.useLifelines({"50"});
    ASSERT_FALSE(s.f.letterA.visible() || s.f.letterB.visible());
    const int reseeds = s.random.reseeds;
    s.random.push({s.roll(150), s.roll(155), s.roll(180), s.roll(170)}); // A, B removed; fifty-fifty used; D
    s.runTo(4000);
    EXPECT_EQ(s.f.game.chosenLetter, "D");
    EXPECT_EQ(s.f.contestant.autoRoll, 170);
    EXPECT_EQ(s.random.reseeds - reseeds, 4) << "a reseed before every roll";
    EXPECT_EQ(s.f.game.curLevel, 13);
}

// The real generator under a clock that stands still; a re-roll that repeated itself would never end.
class CountingRandom : public RandomSource {
public:
    ClockSeededRandom inner{7, [] { return int64_t{0}; }};
    int draws = 0;
    double next() override {
        if (++draws > 100000) throw std::runtime_error("re-rolls keep repeating");
        return inner.next();
    }
    void reseedFromClock() override { inner.reseedFromClock(); }
};

TEST(ContestantDecision, RerollsWithinOneClockInstantComeOutDifferently) {
    Scheduler scheduler;
    MemorySettingsStore store;
    store.set("Lifelines", "1");
    RecordingWindowServices windows;
    VirtualClock clock{[] { return int64_t{0}; }};
    CountingRandom random;
    Services services{store, random, clock, windows, Screen{}, "/usr/libexec/xscreensaver", "/usr/local/bin"};
    GameBoard f(services, scheduler, false);
    saver::load(f);
    std::map<std::string, int> chosen;
    for (int i = 0; i < 300; ++i) {
        f.game.curLevel = 15;
        f.correctLetter.setCaption("B");
        for (int j = 0; j < 4; ++j) f.letter(j).setVisible(j == 1 || j == 3);
        f.game.removedByFiftyFifty = {true, false, true, false};
        for (Control* icon : f.lifelineIcons()) icon->setEnabled(false);
        f.game.mayWithdraw = false;
        ASSERT_NO_THROW(decisionTick(f));
        ++chosen[f.game.chosenLetter];
    }
    EXPECT_EQ(chosen.size(), 2u) << "only the kept letters B and D";
    EXPECT_GT(chosen["D"], 0);
    EXPECT_GT(chosen["B"], chosen["D"]);
}

// Whole games on the real game flow: the contestant answers right up to question 8, then ends the game there.
TEST(ContestantDecision, EndOfGameAtQuestionEightAnnouncesTheAmount) {
    for (bool withdraws : {true, false}) {
        SCOPED_TRACE(withdraws ? "withdrawal" : "wrong answer");
        Stage s(Fast);
        const GameBoard& f = s.f;
        while (!(f.questionNo.caption() == "8" && f.decisionTimer.enabled()) && s.now() < 200000) s.advance(100);
        ASSERT_EQ(f.game.curLevel, 8);
        if (withdraws) {
            s.useUpLifelines();
            s.random.fallback = Stage::withdrawal(100);
        } else {
            const int wrong = (indexOf(f.correctLetter.caption()) + 1) % 4; // a letter band of question 8
            s.random.fallback = s.roll(160 + 4 * wrong);
        }
        const int64_t end = s.now() + 20000;
        while (f.messageText.caption().rfind("You have won", 0) != 0 && s.now() < end) s.advance(100);
        // A withdrawal takes the money won so far, a wrong answer the assured amount.
        EXPECT_EQ(f.messageText.caption(),
                  std::string("You have won ") + (withdraws ? "40000" : "10000") + " .... Thanks for playing !!!");
        EXPECT_EQ(f.game.hasWithdrawn, withdraws);
    }
}

// A stored game type outside 1 to 3 is the show-like style, as the options dialog shows it: the game never stops
// at an unrevealed question.
TEST(ContestantDecision, GameTypeOutsideOneToThreeRevealsInTheShowLikeStyle) {
    for (int option : {0, 4, -1, 32767}) {
        SCOPED_TRACE(option);
        Stage s(option);
        const GameBoard& f = s.f;
        s.showQuestion(2, "A");
        s.random.push({s.roll(1)});
        s.runTo(4000);
        EXPECT_EQ(f.game.curLevel, 3);
        EXPECT_EQ(s.barOf("A"), s.picture(BarRole::Yellow));
        EXPECT_TRUE(f.showRevealTimer.enabled());
        s.runTo(7000);
        EXPECT_EQ(f.hostCaption.caption(), "The answer is correct.");
        EXPECT_TRUE(f.hostPanelOk.visible());
    }
}

} // namespace
} // namespace qzr::autoplay_test
