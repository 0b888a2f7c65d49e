// The lock-in reveal by question number, the loss ladder and the answer blink, on a board with the contestant idle.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fixture.h"
#include "board/ladder.h"
#include "game/outcome.h"

namespace qzr {
namespace {

// A loaded board whose game never starts by itself: no start delay, no automatic OK. Each test puts a
// question on screen by hand, so the reveal is seen alone.
struct Quiet : test::Board {
    explicit Quiet(std::initializer_list<std::pair<std::string, std::string>> settings = {}) : Board(settings) {
        f().Timer8.setEnabled(false);
        f().Timer9.setEnabled(false);
    }

    // Question `qNo` (the caption of lblQNo) on screen as a game shows it, `correct` being right.
    void show(const std::string& qNo, const std::string& correct, int curLevel) {
        FrmSrc& g = f();
        g.game.curLevel = static_cast<int16_t>(curLevel);
        g.lblQNo.setCaption(qNo);
        g.lblCorrect.setCaption(correct);
        g.game.selAns = correct;
        for (Control* c : {&g.Label2, &g.Label3, &g.Label4, &g.Label5, &g.lblTotal, &g.lblAs, &g.lblQNo, &g.lblFor,
                           &g.lblLock, &g.lblWith})
            c->setVisible(true);
        for (Control* c : {&g.lblLock, &g.lblWith, &g.lblExit, &g.Image9, &g.Image10, &g.Image11}) c->setEnabled(true);
        for (int i = 0; i < 4; ++i) {
            g.bar(i).setEnabled(true);
            g.letter(i).setEnabled(true);
            g.lblAnswer[i].setEnabled(true);
        }
    }

    // A person answers with `letter` and locks it in; the host's lines are then fixed so each shows by name.
    void lockWith(const std::string& letter) {
        click(letter == "A" ? "lblA" : letter == "B" ? "lblB" : letter == "C" ? "lblC" : "lblD");
        click("lblLock");
        f().host.hostMsg1 = "M1";
        f().host.hostMsg2 = "M2";
        f().host.hostMsg3 = "M3";
    }

    std::string panel() {
        return (f().Image13.visible() ? "shown: " : "hidden: ") + f().lblCaption.caption();
    }
    bool lossShown() { return !f().lblQNo.visible(); } // only the loss display hides the number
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
    {"1", true, 1, {"shown: The answer is correct.", "hidden: The answer is correct.", "hidden: The answer is correct.",
                    "hidden: The answer is correct."}},
    {"4", false, 1, {"hidden: old", "hidden: old", "hidden: old", "hidden: old"}},
    {"5", true, 3, {"shown: M1", "shown: M1 The answer is correct.", "hidden: M1 The answer is correct.",
                    "hidden: M1 The answer is correct."}},
    {"9", false, 3, {"shown: M1", "hidden: M1", "hidden: M1", "hidden: M1"}},
    {"10", true, 6, {"shown: M1", "shown: M1 M2", "shown: M1 M2 The answer is correct.",
                     "hidden: M1 M2 The answer is correct."}},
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
        FrmSrc& f = b.f();
        b.show(c.qNo, "C", c.qNo.empty() || c.qNo == "07" ? 1 : std::stoi(c.qNo));
        f.lblCaption.setCaption("old");
        b.lockWith(c.right ? "C" : "A");

        std::string last = "old";
        for (int second = 1; second <= 11; ++second) {
            b.advance(1000);
            const int at = second == 1 ? 0 : second == 3 ? 1 : second == 6 ? 2 : second == 10 ? 3 : -1;
            if (at >= 0) last = c.panel[at].substr(c.panel[at].find(": ") + 2);
            const std::string expected = at >= 0 ? c.panel[at] : "hidden: " + last;
            EXPECT_EQ(b.panel(), expected) << "after " << second << " s";
            const bool decided = c.outcomeAt && second >= c.outcomeAt;
            EXPECT_EQ(f.Timer3.enabled(), !decided) << "after " << second << " s";
            EXPECT_EQ(f.Timer4.enabled(), decided) << "after " << second << " s";
            EXPECT_EQ(b.lossShown(), decided && !c.right) << "after " << second << " s";
            for (Control* p : {&f.Image13, &f.lblCaption, &f.Command4}) p->setVisible(false);
        }
        EXPECT_EQ(f.game.lockTicks, c.outcomeAt ? c.outcomeAt : 11);
    }
}

TEST(LockReveal, PanelShowsItsOkButtonWithTheHostsWords) {
    Quiet b;
    b.show("7", "B", 7);
    b.lockWith("B");
    b.advance(1000);
    EXPECT_TRUE(b.f().Command4.visible());
    EXPECT_TRUE(b.f().lblCaption.visible());
}

TEST(LockReveal, RightAnswerAtQuestion15HidesThePrizeLabelsAndBlocksExit) {
    Quiet b;
    FrmSrc& f = b.f();
    b.show("15", "D", 15);
    b.lockWith("D");
    b.advance(9900);
    EXPECT_TRUE(f.lblTotal.visible());
    b.advance(100);
    for (Control* c : {&f.lblTotal, &f.lblFor, &f.lblLock, &f.lblWith, &f.lblKya, &f.lblAs, &f.Label2, &f.Label3,
                       &f.Label4, &f.Label5, &f.Image13, &f.lblCaption, &f.Command4})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(f.lblQNo.visible()); // only a loss hides the question number
    EXPECT_NE(f.lblCaption.caption().find("M3"), std::string::npos);
    EXPECT_EQ(f.lblCaption.caption().find("correct"), std::string::npos);
    EXPECT_FALSE(f.Timer15.enabled()); // no celebration
    b.click("lblExit");
    EXPECT_FALSE(f.closed);
    b.press("background");
    EXPECT_TRUE(f.closed);
}

TEST(LockReveal, ReadsTheAnswerAndQuestionNumberWhenItTicks) {
    // Locked in wrong at question 9; before the outcome the board moves on to question 10 with the
    // person's letter now right: the outcome follows question 10's table and the new letter.
    Quiet b;
    FrmSrc& f = b.f();
    b.show("9", "C", 9);
    b.lockWith("A");
    b.advance(2000);
    f.lblQNo.setCaption("10");
    f.lblCorrect.setCaption("A");
    b.advance(1000);
    EXPECT_EQ(b.panel(), "shown: M1 M2");
    EXPECT_TRUE(f.Timer3.enabled());
    b.advance(3000);
    EXPECT_EQ(b.panel(), "shown: M1 M2 The answer is correct.");
    EXPECT_FALSE(b.lossShown());
}

TEST(LockReveal, ContestantsChoiceAtQuestion15SilencesTheReveal) {
    Quiet b;
    FrmSrc& f = b.f();
    b.show("15", "B", 15);
    b.lockWith("B");
    b.advance(3000);
    EXPECT_EQ(b.panel(), "shown: M1 M2");
    f.game.curLevel = 16; // the contestant chose at question 15
    f.Image13.setVisible(false);
    b.advance(8000);
    EXPECT_EQ(b.panel(), "hidden: M1 M2");
    EXPECT_TRUE(f.Timer3.enabled()); // keeps ticking, without effect
    EXPECT_FALSE(f.Timer4.enabled());
    EXPECT_EQ(f.game.lockTicks, 11);
}

TEST(LockReveal, EndlessRevealNeverReplaysItsSteps) {
    // A reveal that cannot reach an outcome ticks for the rest of the run. Its count must not wrap round
    // to 1, 3, 6 and 10 again, even hours later on a fresh question.
    Quiet b;
    FrmSrc& f = b.f();
    b.show("15", "B", 15);
    b.lockWith("B");
    f.game.curLevel = 16;
    b.advance(40000 * 1000LL);
    b.show("3", "B", 1); // a later game's question 1 .. 4: its outcome tick has long passed
    f.Image13.setVisible(false);
    b.advance(70000 * 1000LL);
    EXPECT_FALSE(f.Image13.visible());
    EXPECT_FALSE(f.Timer4.enabled());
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
        FrmSrc& f = b.f();
        b.show(c.qNo, "B", std::stoi(c.qNo));
        incorrectAnswer(f);
        const int lost = std::stoi(c.qNo) - 1;
        for (int i = 0; i < 15; ++i) {
            const Color want = i == lost               ? ladder::kLossRung
                               : i == c.assuredRung ? ladder::kLossAssured
                                                    : ladder::kLossBase;
            EXPECT_EQ(f.Label1[i].foreColor(), want) << "rung " << i + 1;
        }
    }
}

TEST(LossDisplay, HidesThePrizeLabelsAndTakesTheLifelines) {
    Quiet b;
    FrmSrc& f = b.f();
    b.show("8", "B", 8);
    incorrectAnswer(f);
    for (Control* c : {&f.lblTotal, &f.lblFor, &f.lblLock, &f.lblWith, &f.lblKya, &f.lblAs, &f.lblQNo, &f.Label2,
                       &f.Label3, &f.Label4, &f.Label5})
        EXPECT_FALSE(c->visible()) << c->name();
    for (Control* c : f.lifelineIcons()) EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_EQ(f.lblQNo.caption(), "8");
    EXPECT_FALSE(f.Command1.visible()); // no amount, no button: the game goes on
    EXPECT_FALSE(f.Image14.visible());
}

TEST(LossDisplay, WithoutAQuestionNumberOnlyTheBaseColourIsLaid) {
    Quiet b;
    FrmSrc& f = b.f();
    b.show("", "B", 1);
    incorrectAnswer(f);
    for (Control& rung : f.Label1) EXPECT_EQ(rung.foreColor(), ladder::kLossBase) << rung.name();
}

// The correct bar's pictures over the first ticks of the blink, on the Blue theme (the black theme's bars show).
std::vector<std::string> blink(Quiet& b, int ticks) {
    std::vector<std::string> seen;
    for (int i = 0; i < ticks; ++i) {
        b.advance(300);
        seen.push_back(b.f().ImgC.picture());
    }
    return seen;
}

TEST(AnswerBlink, RightAnswerBlinksGreenAndOrange) {
    Quiet b({{"Background", "2"}});
    b.show("3", "C", 3);
    b.lockWith("C");
    b.advance(1000);
    ASSERT_TRUE(b.f().Timer4.enabled());
    EXPECT_EQ(blink(b, 4), (std::vector<std::string>{"ImgGreen", "ImgOrange", "ImgGreen", "ImgOrange"}));
}

TEST(AnswerBlink, WrongAnswerBlinksGreenAndPlain) {
    Quiet b({{"Background", "3"}});
    b.show("3", "C", 3);
    b.lockWith("D");
    b.advance(1000);
    EXPECT_EQ(blink(b, 4), (std::vector<std::string>{"ImgGreen", "ImgBlack", "ImgGreen", "ImgBlack"}));
    EXPECT_EQ(b.f().ImgD.picture(), "ImgOrange"); // the wrong choice keeps its mark
}

TEST(AnswerBlink, FollowsTheLettersAsTheyChange) {
    Quiet b({{"Background", "2"}});
    FrmSrc& f = b.f();
    b.show("3", "C", 3);
    b.lockWith("D");
    b.advance(1000);
    EXPECT_EQ(blink(b, 2), (std::vector<std::string>{"ImgGreen", "ImgBlack"}));
    f.game.selAns = "C"; // the contestant chose the right letter meanwhile
    EXPECT_EQ(blink(b, 2), (std::vector<std::string>{"ImgGreen", "ImgOrange"}));
    f.lblCorrect.setCaption("A"); // another question: its correct bar blinks
    b.advance(300);
    EXPECT_EQ(f.ImgA.picture(), "ImgGreen");
}

TEST(AnswerBlink, StopsWhenAskedAndLeavesTheBarAsItIs) {
    Quiet b;
    FrmSrc& f = b.f();
    b.show("2", "B", 2);
    b.lockWith("B");
    b.advance(1300);
    EXPECT_EQ(f.ImgB.picture(), "ImgGreen");
    stopAnswerBlink(f);
    b.advance(3000);
    EXPECT_FALSE(f.Timer4.enabled());
    EXPECT_EQ(f.ImgB.picture(), "ImgGreen");
}

} // namespace
} // namespace qzr
