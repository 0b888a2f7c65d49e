// The lock-in reveal by question number, the loss ladder and the answer blink, on a board with the contestant idle.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board_under_test.h"
#include "fixture.h"
#include "board/ladder.h"
#include "game/outcome.h"

namespace qzr {
namespace {

// A loaded board whose game never starts by itself: no start delay, no automatic OK. Each test puts a
// question on screen by hand, so the reveal is seen alone.
struct Quiet : test::BoardUnderTest {
    explicit Quiet(std::initializer_list<std::pair<std::string, std::string>> settings = {})
        : BoardUnderTest(settings) {
        f.startDelayTimer.setEnabled(false);
        f.autoOkTimer.setEnabled(false);
    }

    // Question `qNo` (the caption of questionNo) on screen as a game shows it, `correct` being right.
    void show(const std::string& qNo, const std::string& correct, int curLevel) {
        GameBoard& g = f;
        g.game.curLevel = static_cast<int16_t>(curLevel);
        g.questionNo.setCaption(qNo);
        g.correctLetter.setCaption(correct);
        g.game.chosenLetter = correct;
        for (Control* c : {&g.totalCaption, &g.assuredCaption, &g.questionNoCaption, &g.forCaption, &g.totalAmount,
                           &g.assuredAmount, &g.questionNo, &g.forAmount, &g.lockLabel, &g.withdrawLabel})
            c->setVisible(true);
        for (Control* c :
             {&g.lockLabel, &g.withdrawLabel, &g.exitLabel, &g.fiftyFiftyIcon, &g.phoneFriendIcon, &g.audiencePollIcon})
            c->setEnabled(true);
        for (int i = 0; i < 4; ++i) {
            g.bar(i).setEnabled(true);
            g.letter(i).setEnabled(true);
            g.answerTexts[i].setEnabled(true);
        }
    }

    // A person answers with `letter` and locks it in; the host's lines are then fixed so each shows by name.
    void lockWith(const std::string& letter) {
        click(letter == "A" ? "lblA" : letter == "B" ? "lblB" : letter == "C" ? "lblC" : "lblD");
        click("lblLock");
        f.host.line1 = "M1";
        f.host.line2 = "M2";
        f.host.line3 = "M3";
    }

    std::string panel() { return (f.hostPanelPicture.visible() ? "shown: " : "hidden: ") + f.hostCaption.caption(); }
    bool lossShown() { return !f.questionNo.visible(); } // only the loss display hides the number
};

struct RevealCase {
    std::string qNo;
    bool right;
    int outcomeAt; // second of the outcome, 0 for none
    // What the host panel shows right after the ticks of seconds 1, 3, 6 and 10. The test hides the panel
    // after every second, so "shown" means that this very tick showed it.
    std::array<std::string, 4> panel;
};

const std::vector<RevealCase> kReveal = {
    {"1",
     true,
     1,
     {"shown: The answer is correct.", "hidden: The answer is correct.", "hidden: The answer is correct.",
      "hidden: The answer is correct."}},
    {"4", false, 1, {"hidden: old", "hidden: old", "hidden: old", "hidden: old"}},
    {"5",
     true,
     3,
     {"shown: M1", "shown: M1 The answer is correct.", "hidden: M1 The answer is correct.",
      "hidden: M1 The answer is correct."}},
    {"9", false, 3, {"shown: M1", "hidden: M1", "hidden: M1", "hidden: M1"}},
    {"10",
     true,
     6,
     {"shown: M1", "shown: M1 M2", "shown: M1 M2 The answer is correct.", "hidden: M1 M2 The answer is correct."}},
    {"14", false, 6, {"shown: M1", "shown: M1 M2", "hidden: M1 M2", "hidden: M1 M2"}},
    {"15", true, 10, {"shown: M1", "shown: M1 M2", "shown: M1 M2 M3", "hidden: M1 M2 M3"}},
    {"15", false, 10, {"shown: M1", "shown: M1 M2", "shown: M1 M2 M3", "hidden: M1 M2 M3"}},
    // No question number (after a person's withdrawal): a right answer only shows the panel, a wrong one nothing.
    {"", true, 0, {"shown: old", "shown: old", "shown: old", "hidden: old"}},
    {"", false, 0, {"hidden: old", "hidden: old", "hidden: old", "hidden: old"}},
    // The number is compared as text: anything but "1" to "15" counts as no number.
    {"07", true, 0, {"shown: old", "shown: old", "shown: old", "hidden: old"}},
};

TEST(LockReveal, TickTableByQuestionNumber) {
    for (const RevealCase& c : kReveal) {
        SCOPED_TRACE("lblQNo \"" + c.qNo + "\", " + (c.right ? "right" : "wrong"));
        Quiet b;
        GameBoard& f = b.f;
        b.show(c.qNo, "C", c.qNo.empty() || c.qNo == "07" ? 1 : std::stoi(c.qNo));
        f.hostCaption.setCaption("old");
        b.lockWith(c.right ? "C" : "A");

        std::string last = "old";
        for (int second = 1; second <= 11; ++second) {
            b.advance(1000);
            const int at = second == 1 ? 0 : second == 3 ? 1 : second == 6 ? 2 : second == 10 ? 3 : -1;
            if (at >= 0) last = c.panel[at].substr(c.panel[at].find(": ") + 2);
            const std::string expected = at >= 0 ? c.panel[at] : "hidden: " + last;
            EXPECT_EQ(b.panel(), expected) << "after " << second << " s";
            const bool decided = c.outcomeAt && second >= c.outcomeAt;
            EXPECT_EQ(f.lockInRevealTimer.enabled(), !decided) << "after " << second << " s";
            EXPECT_EQ(f.answerBlinkTimer.enabled(), decided) << "after " << second << " s";
            EXPECT_EQ(b.lossShown(), decided && !c.right) << "after " << second << " s";
            for (Control* p : {&f.hostPanelPicture, &f.hostCaption, &f.hostPanelOk}) p->setVisible(false);
        }
        EXPECT_EQ(f.game.lockTicks, c.outcomeAt ? c.outcomeAt : 11);
    }
}

TEST(LockReveal, PanelShowsItsOkButtonWithTheHostsWords) {
    Quiet b;
    b.show("7", "B", 7);
    b.lockWith("B");
    b.advance(1000);
    EXPECT_TRUE(b.f.hostPanelOk.visible());
    EXPECT_TRUE(b.f.hostCaption.visible());
}

TEST(LockReveal, RightAnswerAtQuestion15HidesThePrizeLabelsAndBlocksExit) {
    Quiet b;
    GameBoard& f = b.f;
    b.show("15", "D", 15);
    b.lockWith("D");
    b.advance(9900);
    EXPECT_TRUE(f.totalAmount.visible());
    b.advance(100);
    for (Control* c : {&f.totalAmount, &f.forAmount, &f.lockLabel, &f.withdrawLabel, &f.guessLabel, &f.assuredAmount,
                       &f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption, &f.hostPanelPicture,
                       &f.hostCaption, &f.hostPanelOk})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(f.questionNo.visible()); // only a loss hides the question number
    EXPECT_NE(f.hostCaption.caption().find("M3"), std::string::npos);
    EXPECT_EQ(f.hostCaption.caption().find("correct"), std::string::npos);
    EXPECT_FALSE(f.celebrationTimer.enabled()); // no celebration
    b.click("lblExit");
    EXPECT_FALSE(f.closed);
    b.press("background");
    EXPECT_TRUE(f.closed);
}

TEST(LockReveal, ReadsTheAnswerAndQuestionNumberWhenItTicks) {
    // Locked in wrong at question 9; before the outcome the board moves on to question 10 with the
    // person's letter now right: the outcome follows question 10's table and the new letter.
    Quiet b;
    GameBoard& f = b.f;
    b.show("9", "C", 9);
    b.lockWith("A");
    b.advance(2000);
    f.questionNo.setCaption("10");
    f.correctLetter.setCaption("A");
    b.advance(1000);
    EXPECT_EQ(b.panel(), "shown: M1 M2");
    EXPECT_TRUE(f.lockInRevealTimer.enabled());
    b.advance(3000);
    EXPECT_EQ(b.panel(), "shown: M1 M2 The answer is correct.");
    EXPECT_FALSE(b.lossShown());
}

TEST(LockReveal, ContestantsChoiceAtQuestion15SilencesTheReveal) {
    Quiet b;
    GameBoard& f = b.f;
    b.show("15", "B", 15);
    b.lockWith("B");
    b.advance(3000);
    EXPECT_EQ(b.panel(), "shown: M1 M2");
    f.game.curLevel = 16; // the contestant chose at question 15
    f.hostPanelPicture.setVisible(false);
    b.advance(8000);
    EXPECT_EQ(b.panel(), "hidden: M1 M2");
    EXPECT_TRUE(f.lockInRevealTimer.enabled()); // keeps ticking, without effect
    EXPECT_FALSE(f.answerBlinkTimer.enabled());
    EXPECT_EQ(f.game.lockTicks, 11);
}

TEST(LockReveal, EndlessRevealNeverReplaysItsSteps) {
    // A reveal that cannot reach an outcome ticks for the rest of the run. Its count must not wrap round
    // to 1, 3, 6 and 10 again, even hours later on a fresh question.
    Quiet b;
    GameBoard& f = b.f;
    b.show("15", "B", 15);
    b.lockWith("B");
    f.game.curLevel = 16;
    b.advance(40000 * 1000LL);
    b.show("3", "B", 1); // a later game's question 1 .. 4: its outcome tick has long passed
    f.hostPanelPicture.setVisible(false);
    b.advance(70000 * 1000LL);
    EXPECT_FALSE(f.hostPanelPicture.visible());
    EXPECT_FALSE(f.answerBlinkTimer.enabled());
    EXPECT_EQ(f.game.lockTicks, 32767);
}

struct LossCase {
    std::string qNo;
    int assuredRung; // -1: none
};

TEST(LossDisplay, LadderShowsTheAssuredRungAndTheRungLost) {
    const std::vector<LossCase> cases = {{"1", -1}, {"5", -1}, {"6", 4}, {"7", 4}, {"10", 4}, {"11", 9}, {"15", 9}};
    for (const LossCase& c : cases) {
        SCOPED_TRACE("question " + c.qNo);
        Quiet b({{"FontColor", "2"}}); // the loss colours do not follow the font colours
        GameBoard& f = b.f;
        b.show(c.qNo, "B", std::stoi(c.qNo));
        incorrectAnswer(f);
        const int lost = std::stoi(c.qNo) - 1;
        for (int i = 0; i < 15; ++i) {
            const Color want = i == lost            ? ladder::kLossRung
                               : i == c.assuredRung ? ladder::kLossAssured
                                                    : ladder::kLossBase;
            EXPECT_EQ(f.rungs[i].foreColor(), want) << "rung " << i + 1;
        }
    }
}

TEST(LossDisplay, HidesThePrizeLabelsAndTakesTheLifelines) {
    Quiet b;
    GameBoard& f = b.f;
    b.show("8", "B", 8);
    incorrectAnswer(f);
    for (Control* c : {&f.totalAmount, &f.forAmount, &f.lockLabel, &f.withdrawLabel, &f.guessLabel, &f.assuredAmount,
                       &f.questionNo, &f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption})
        EXPECT_FALSE(c->visible()) << c->name();
    for (Control* c : f.lifelineIcons()) EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_EQ(f.questionNo.caption(), "8");
    EXPECT_FALSE(f.messagePanelOk.visible()); // no amount, no button: the game goes on
    EXPECT_FALSE(f.messagePanelPicture.visible());
}

TEST(LossDisplay, WithoutAQuestionNumberOnlyTheBaseColourIsLaid) {
    Quiet b;
    GameBoard& f = b.f;
    b.show("", "B", 1);
    incorrectAnswer(f);
    for (Control& rung : f.rungs) EXPECT_EQ(rung.foreColor(), ladder::kLossBase) << rung.name();
}

// The correct bar's pictures over the first ticks of the blink, on the Blue theme (the black theme's bars show).
std::vector<std::string> blink(Quiet& b, int ticks) {
    std::vector<std::string> seen;
    for (int i = 0; i < ticks; ++i) {
        b.advance(300);
        seen.push_back(b.f.answerBarC.picture());
    }
    return seen;
}

TEST(AnswerBlink, RightAnswerBlinksGreenAndOrange) {
    Quiet b({{"Background", "2"}});
    b.show("3", "C", 3);
    b.lockWith("C");
    b.advance(1000);
    ASSERT_TRUE(b.f.answerBlinkTimer.enabled());
    EXPECT_EQ(blink(b, 4), (std::vector<std::string>{"ImgGreen", "ImgOrange", "ImgGreen", "ImgOrange"}));
}

TEST(AnswerBlink, WrongAnswerBlinksGreenAndPlain) {
    Quiet b({{"Background", "3"}});
    b.show("3", "C", 3);
    b.lockWith("D");
    b.advance(1000);
    EXPECT_EQ(blink(b, 4), (std::vector<std::string>{"ImgGreen", "ImgBlack", "ImgGreen", "ImgBlack"}));
    EXPECT_EQ(b.f.answerBarD.picture(), "ImgOrange"); // the wrong choice keeps its mark
}

TEST(AnswerBlink, FollowsTheLettersAsTheyChange) {
    Quiet b({{"Background", "2"}});
    GameBoard& f = b.f;
    b.show("3", "C", 3);
    b.lockWith("D");
    b.advance(1000);
    EXPECT_EQ(blink(b, 2), (std::vector<std::string>{"ImgGreen", "ImgBlack"}));
    f.game.chosenLetter = "C"; // the contestant chose the right letter meanwhile
    EXPECT_EQ(blink(b, 2), (std::vector<std::string>{"ImgGreen", "ImgOrange"}));
    f.correctLetter.setCaption("A"); // another question: its correct bar blinks
    b.advance(300);
    EXPECT_EQ(f.answerBarA.picture(), "ImgGreen");
}

TEST(AnswerBlink, StopsWhenAskedAndLeavesTheBarAsItIs) {
    Quiet b;
    GameBoard& f = b.f;
    b.show("2", "B", 2);
    b.lockWith("B");
    b.advance(1300);
    EXPECT_EQ(f.answerBarB.picture(), "ImgGreen");
    stopAnswerBlink(f);
    b.advance(3000);
    EXPECT_FALSE(f.answerBlinkTimer.enabled());
    EXPECT_EQ(f.answerBarB.picture(), "ImgGreen");
}

} // namespace
} // namespace qzr
