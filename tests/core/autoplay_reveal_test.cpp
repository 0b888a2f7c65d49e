// The three reveal styles in virtual time: Fast, Blinking and show-like, right and wrong, up to question 15.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/reveal_styles.h"
#include "autoplay_fixture.h"

namespace qzr::autoplay_test {
namespace {

const std::string kCorrect = "The answer is correct.";
const std::string kIncorrect = "The answer is incorrect.";
constexpr int64_t kDecision = 4000;

// The correct letter is C; a right choice takes the correct-answer band, a wrong one the A band.
struct Choice {
    int level;
    bool right;
};

std::string describe(const Choice& c) {
    return "question " + std::to_string(c.level) + (c.right ? " right" : " wrong");
}

// Arms question `level` and scripts the decision: roll 1 (right) or the first roll of the A band (wrong).
template <typename AnyStage>
void decideAt4s(AnyStage& s, const Choice& c) {
    s.showQuestion(c.level, "C");
    const int aBand = c.level <= 4 ? 171 : c.level <= 9 ? 159 : c.level <= 14 ? 147 : 135;
    s.random.push({s.roll(c.right ? 1 : aBand)});
    s.runTo(kDecision);
    ASSERT_EQ(s.f.game.chosenLetter, c.right ? "C" : "A");
}

bool hostPanelShown(const GameBoard& f) { return f.hostCaption.visible() && f.hostPanelPicture.visible(); }
bool messagePanelShown(const GameBoard& f) { return f.messageText.visible() && f.messagePanelPicture.visible(); }

// --- Fast ------------------------------------------------------------------------------------------

TEST(FastReveal, ResultOneHundredMillisecondsAfterTheDecision) {
    for (const Choice& c :
         {Choice{1, true}, Choice{3, false}, Choice{8, true}, Choice{12, false}, Choice{15, true}, Choice{15, false}}) {
        SCOPED_TRACE(describe(c));
        Stage s(Fast);
        const GameBoard& f = s.f;
        decideAt4s(s, c);
        const std::string chosen = c.right ? "C" : "A";
        EXPECT_EQ(s.barOf(chosen), s.picture(c.right ? BarRole::Yellow : BarRole::Orange));
        s.runTo(kDecision + 99);
        EXPECT_FALSE(f.hostPanelOk.visible() || f.messagePanelOk.visible()) << "nothing shown before 100 ms";
        s.runTo(kDecision + 100);
        EXPECT_FALSE(f.fastRevealTimer.enabled());
        if (c.right) {
            EXPECT_EQ(f.hostCaption.caption(), kCorrect);
            EXPECT_TRUE(hostPanelShown(f));
            EXPECT_TRUE(f.hostPanelOk.visible());
            EXPECT_FALSE(f.messagePanelOk.visible());
            EXPECT_EQ(s.barOf("C"), s.picture(BarRole::Yellow));
        } else {
            EXPECT_EQ(f.messageText.caption(), kIncorrect);
            EXPECT_TRUE(messagePanelShown(f));
            EXPECT_TRUE(f.messagePanelOk.visible());
            EXPECT_FALSE(f.hostPanelOk.visible());
            EXPECT_EQ(s.barOf("A"), s.picture(BarRole::Orange));
            EXPECT_EQ(s.barOf("C"), s.picture(BarRole::Green));
        }
        EXPECT_EQ(s.barOf("B"), s.picture(BarRole::Plain));
    }
}

// --- Blinking --------------------------------------------------------------------------------------

TEST(BlinkingReveal, TheEightTicks) {
    for (const Choice& c : {Choice{7, true}, Choice{7, false}, Choice{15, true}, Choice{15, false}}) {
        SCOPED_TRACE(describe(c));
        HandBuiltStage s(Blinking);
        GameBoard& f = s.f;
        f.exitLabel.setEnabled(false);
        f.forAmount.setVisible(true);
        decideAt4s(s, c);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(f.bar(i).picture(), s.picture(BarRole::Plain)) << "nothing painted yet";
        const std::string chosen = c.right ? "C" : "A";
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE("tick " + std::to_string(k + 1) + " at " + std::to_string(2 * (k + 1)) + " s");
            s.runTo(kDecision + 2000 * (k + 1) - 1);
            EXPECT_TRUE(f.blinkingRevealTimer.enabled());
            s.runTo(kDecision + 2000 * (k + 1));
            const bool lit = k % 2 == 0, late = k > 3;
            BarRole chosenRole = BarRole::Plain;
            if (lit) chosenRole = !late ? BarRole::Yellow : c.right ? BarRole::Green : BarRole::Orange;
            EXPECT_EQ(s.barOf(chosen), s.picture(chosenRole));
            if (!c.right) { EXPECT_EQ(s.barOf("C"), s.picture(late ? BarRole::Green : BarRole::Plain)); }
            EXPECT_EQ(s.barOf("B"), s.picture(BarRole::Plain));
            EXPECT_EQ(s.barOf("D"), s.picture(BarRole::Plain));
            // A right answer is announced from the fifth tick, a wrong one only at the eighth.
            EXPECT_EQ(f.hostPanelOk.visible(), c.right && late);
            EXPECT_EQ(hostPanelShown(f), c.right && late);
            EXPECT_EQ(f.messagePanelOk.visible(), !c.right && k == 7);
            EXPECT_EQ(messagePanelShown(f), !c.right && k == 7);
            const bool topPrize = c.right && c.level == 15 && late;
            EXPECT_EQ(f.exitLabel.enabled(), topPrize);
            EXPECT_EQ(f.forAmount.visible(), !topPrize);
        }
        EXPECT_FALSE(f.blinkingRevealTimer.enabled()) << "stops at the eighth tick";
        EXPECT_EQ(c.right ? f.hostCaption.caption() : f.messageText.caption(), c.right ? kCorrect : kIncorrect);
    }
}

TEST(BlinkingReveal, RepaintsTheOtherBarsPlainOnlyForARightAnswer) {
    for (bool right : {true, false}) {
        HandBuiltStage s(Blinking);
        decideAt4s(s, Choice{2, right});
        s.f.answerBarB.setPicture(s.picture(BarRole::Orange));
        s.runTo(kDecision + 2000);
        EXPECT_EQ(s.barOf("B"), s.picture(right ? BarRole::Plain : BarRole::Orange)) << (right ? "right" : "wrong");
    }
}

TEST(BlinkingReveal, NotStartedDuringALifelineWait) {
    HandBuiltStage s(Blinking);
    GameBoard& f = s.f;
    s.showQuestion(9, "B");
    s.random.push({s.roll(185)});
    s.runTo(kDecision);
    EXPECT_EQ(f.game.blinkOn, 1);
    EXPECT_FALSE(f.blinkingRevealTimer.enabled());
    s.random.push({s.roll(1)});
    s.runTo(16000);
    EXPECT_TRUE(f.blinkingRevealTimer.enabled());
    s.runTo(18000);
    EXPECT_EQ(s.barOf("B"), s.picture(BarRole::Yellow));
    EXPECT_EQ(f.game.blinkCount, 1);
}

// --- Show-like -------------------------------------------------------------------------------------

// The screen after one tick of the show-like reveal. In captions, $1 $2 $3 stand for the host's lines.
struct ShowTick {
    std::string caption; // checked while the host panel is shown
    bool hostPanel, command4, command1, incorrect, correctGreen, running;
};

struct ShowCase {
    Choice choice;
    std::vector<ShowTick> ticks;
};

std::string expand(std::string text, const GameBoard& f) {
    const std::string lines[] = {f.host.line1, f.host.line2, f.host.line3};
    for (int i = 0; i < 3; ++i) {
        const std::string token = "$" + std::to_string(i + 1);
        for (size_t at; (at = text.find(token)) != std::string::npos;) text.replace(at, token.size(), lines[i]);
    }
    return text;
}

TEST(ShowLikeReveal, HostLinesThenTheResultByQuestionBand) {
    const std::string c = kCorrect;
    const ShowCase cases[] = {
        {{3, true}, {{c, true, true, false, false, false, false}}},
        {{3, false}, {{"", false, false, true, true, true, false}}},
        {{7, true},
         {{"$1", true, false, false, false, false, true},
          {"$1 " + c, true, false, false, false, false, true},
          {"$1 " + c, true, true, false, false, false, false}}},
        {{7, false},
         {{"$1", true, false, false, false, false, true},
          {"", false, false, true, true, true, true},
          {"", false, false, true, true, true, true}}}, // over, the timer idles on
        {{12, true},
         {{"$1", true, false, false, false, false, true},
          {"$1 $2", true, false, false, false, false, true},
          {"$1 $2 " + c, true, false, false, false, false, true},
          {"$1 $2 " + c, true, true, false, false, false, false}}},
        {{12, false},
         {{"$1", true, false, false, false, false, true},
          {"$1 $2", true, false, false, false, false, true},
          {"", false, false, false, true, true, true},
          {"", false, false, true, true, true, false}}},
        {{15, true},
         {{"$1", true, false, false, false, false, true},
          {"$1 $2", true, false, false, false, false, true},
          {"$1 $2 $3", true, false, false, false, false, true},
          {"$1 $2 $3 " + c, true, false, false, false, false, true},
          {"$1 $2 $3 " + c, true, true, false, false, false, false}}},
        {{15, false},
         {{"$1", true, false, false, false, false, true},
          {"$1 $2", true, false, false, false, false, true},
          {"$1 $2 $3", true, false, false, false, false, true},
          {"", false, false, true, true, true, false}}},
    };
    for (const ShowCase& sc : cases) {
        SCOPED_TRACE(describe(sc.choice));
        HandBuiltStage s(ShowLike);
        GameBoard& f = s.f;
        f.game.revealStep = 9; // left over from an earlier reveal that a person's OK cut short: each reveal counts anew
        decideAt4s(s, sc.choice);
        if (sc.choice.level >= 5) { EXPECT_FALSE(f.host.line1.empty()); }
        const std::string chosen = sc.choice.right ? "C" : "A";
        EXPECT_EQ(s.barOf(chosen), s.picture(BarRole::Yellow));
        for (size_t n = 0; n < sc.ticks.size(); ++n) {
            SCOPED_TRACE("tick " + std::to_string(n + 1));
            const ShowTick& want = sc.ticks[n];
            s.runTo(kDecision + 3000 * static_cast<int64_t>(n + 1) - 1);
            EXPECT_TRUE(f.showRevealTimer.enabled());
            s.runTo(kDecision + 3000 * static_cast<int64_t>(n + 1));
            EXPECT_EQ(hostPanelShown(f), want.hostPanel);
            if (want.hostPanel) { EXPECT_EQ(f.hostCaption.caption(), expand(want.caption, f)); }
            EXPECT_EQ(f.hostPanelOk.visible(), want.command4);
            EXPECT_EQ(f.messagePanelOk.visible(), want.command1);
            EXPECT_EQ(messagePanelShown(f), want.incorrect);
            if (want.incorrect) { EXPECT_EQ(f.messageText.caption(), kIncorrect); }
            EXPECT_EQ(s.barOf("C"), s.picture(want.correctGreen ? BarRole::Green
                                              : sc.choice.right ? BarRole::Yellow
                                                                : BarRole::Plain));
            if (!sc.choice.right) {
                EXPECT_EQ(s.barOf("A"), s.picture(BarRole::Yellow)) << "the chosen bar stays yellow";
            }
            EXPECT_EQ(f.showRevealTimer.enabled(), want.running);
            if (!want.running) { EXPECT_EQ(f.game.revealStep, 0); }
        }
    }
}

// A person clicks an answer in the middle of a show-like reveal: before the tick that announces the result the
// reveal judges the person's letter, after it the reveal ends the way it was announced, whatever is chosen then.
struct LateClick {
    Choice choice;
    int afterTick;   // the click comes between this tick and the next
    bool clickRight; // the person's letter: the correct C, or the wrong B
    int lastTick;    // the screen is checked at this tick
    bool command4, command1, running;
};

TEST(ShowLikeReveal, APersonsClickAfterTheAnnouncementChangesNotHowTheRevealEnds) {
    const LateClick cases[] = {
        {{7, true}, 1, false, 2, false, true, true},  // not yet announced: the person's wrong letter is judged
        {{7, true}, 2, false, 3, true, false, false}, // announced right: the OK still comes
        {{7, false}, 2, true, 3, false, true, true},  // announced wrong: over, the timer idles to the game's end
        {{12, true}, 3, false, 4, true, false, false}, {{12, false}, 3, true, 4, false, true, false},
        {{15, true}, 4, false, 5, true, false, false},
    };
    for (const LateClick& c : cases) {
        SCOPED_TRACE(describe(c.choice) + ", click after tick " + std::to_string(c.afterTick));
        HandBuiltStage s(ShowLike);
        GameBoard& f = s.f;
        decideAt4s(s, c.choice);
        s.runTo(kDecision + 3000 * c.afterTick + 1500);
        s.click(c.clickRight ? "lblC" : "lblB");
        ASSERT_EQ(f.game.chosenLetter, c.clickRight ? "C" : "B");
        s.runTo(kDecision + 3000 * c.lastTick);
        EXPECT_EQ(f.hostPanelOk.visible(), c.command4);
        EXPECT_EQ(f.messagePanelOk.visible(), c.command1);
        EXPECT_EQ(f.showRevealTimer.enabled(), c.running);
        if (c.command1) { EXPECT_EQ(f.messageText.caption(), kIncorrect); }
    }
}

TEST(ShowLikeReveal, TopQuestionRightAnswerBuildsFourLinesAndOkAtFifteenSeconds) {
    Stage s(ShowLike);
    const GameBoard& f = s.f;
    s.showQuestion(15, "B");
    s.random.push({s.roll(1), 0.0}); // the decision, then the host's pick 1: remarks 1, 2 and 3
    s.runTo(kDecision + 12000);
    EXPECT_EQ(f.hostCaption.caption(),
              "You are at level 15. You haven't used any lifeline. WHY??? If you win at this level you will get Rs. 1 "
              "crore, but if you loose you will get Rs. 3,20,000/- only. The answer is correct.");
    EXPECT_FALSE(f.hostPanelOk.visible());
    s.runTo(kDecision + 15000);
    EXPECT_TRUE(f.hostPanelOk.visible());
}

// --- After a lifeline call, and over a reveal timer left running ------------------------------------

// A reveal runs on the timetable it has from the decision that chose the letter: no reveal timer runs through a
// lifeline wait, and a show-like one left idling starts afresh.
struct LateReveal {
    int type, level;
    bool lifeline;      // a lifeline call at 4 s, the letter 12 s later; else the letter at 4 s
    bool leftRunning;   // the wrong show-like reveal of the question before is over and idles, from 1.5 s before
                        // this question (a person's OK on a lock-in's panel moved on before the game's end)
    int64_t resultInMs; // the OK comes this long after the letter's decision
};

TEST(RevealTimetable, StartsAtTheDecisionThatChoseTheLetter) {
    const LateReveal cases[] = {
        {Fast, 6, true, false, 100},       {ShowLike, 2, true, false, 3000}, {ShowLike, 7, true, false, 9000},
        {Blinking, 9, true, false, 10000}, {ShowLike, 8, false, true, 9000}, {ShowLike, 10, false, true, 12000},
    };
    for (const LateReveal& c : cases) {
        SCOPED_TRACE("game type " + std::to_string(c.type) + ", question " + std::to_string(c.level) +
                     (c.lifeline ? ", after a lifeline" : ", over a running timer"));
        HandBuiltStage s(c.type);
        GameBoard& f = s.f;
        s.runTo(1000);
        if (c.leftRunning) {
            f.game.revealStep = 2;
            f.game.judgedRight = false;
            f.showRevealTimer.setEnabled(true);
        }
        s.runTo(2500);
        s.showQuestion(c.level, "B");
        int64_t decision = 2500 + kDecision;
        if (c.lifeline) {
            s.random.push({s.roll(200)});
            s.runTo(decision);
            ASSERT_TRUE(f.lifelineWaitTimer.enabled());
            EXPECT_FALSE(f.fastRevealTimer.enabled() || f.blinkingRevealTimer.enabled() || f.showRevealTimer.enabled())
                << "nothing to reveal";
            decision += 12000;
        }
        s.random.push({s.roll(1)});
        s.runTo(decision + c.resultInMs - 1);
        ASSERT_EQ(f.game.curLevel, c.level + 1);
        EXPECT_FALSE(f.hostPanelOk.visible());
        s.runTo(decision + c.resultInMs);
        EXPECT_TRUE(f.hostPanelOk.visible());
    }
}

// --- The shared result steps -----------------------------------------------------------------------

TEST(RevealResults, ShowRightAndShowWrong) {
    HandBuiltStage s(Fast);
    GameBoard& f = s.f;
    s.showQuestion(4, "D");
    showRight(f, "Any words.");
    EXPECT_EQ(f.hostCaption.caption(), "Any words.");
    EXPECT_TRUE(hostPanelShown(f));
    EXPECT_TRUE(f.hostPanelOk.visible());
    EXPECT_FALSE(f.messagePanelOk.visible());
    showWrong(f);
    EXPECT_EQ(f.messageText.caption(), kIncorrect);
    EXPECT_TRUE(messagePanelShown(f));
    EXPECT_TRUE(f.messagePanelOk.visible());
    EXPECT_EQ(s.barOf("D"), s.picture(BarRole::Green));
    for (const char* other : {"A", "B", "C"}) EXPECT_EQ(s.barOf(other), s.picture(BarRole::Plain));
}

} // namespace
} // namespace qzr::autoplay_test
