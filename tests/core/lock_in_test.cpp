// A person's choice of an answer, the lock label's colour cycle and the lock-in that freezes the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_under_test.h"
#include "fixture.h"
#include "game/game_end.h"
#include "board/ladder.h"

namespace qzr {
namespace {

// A game played to question 4 (correct letter B): the contestant's decision is 4 s away, the tests here are done
// before it.
struct Playing : test::Board {
    explicit Playing(std::initializer_list<std::pair<std::string, std::string>> settings = {}) : Board(settings) {
        playTo(4, "B");
    }
    std::vector<std::string> bars() const {
        const GameBoard& g = form();
        return {g.answerBarA.picture(), g.answerBarB.picture(), g.answerBarC.picture(), g.answerBarD.picture()};
    }
};

const char* kEntry[4][3] = {{"lblA", "lblAnswer(0)", "ImgA"},
                            {"lblB", "lblAnswer(1)", "ImgB"},
                            {"lblC", "lblAnswer(2)", "ImgC"},
                            {"lblD", "lblAnswer(3)", "ImgD"}};

TEST(LockIn, EveryEntryPointChoosesItsLetterWithTheBlackThemesBars) {
    for (const char* theme : {"1", "2", "3"}) {
        for (int letter = 0; letter < 4; ++letter) {
            for (const char* control : kEntry[letter]) {
                SCOPED_TRACE(std::string("theme ") + theme + ", click on " + control);
                Playing b({{"Background", theme}});
                b.click(control);
                EXPECT_EQ(b.form().game.chosenLetter, letterOf(letter));
                std::vector<std::string> want(4, "ImgBlack");
                want[letter] = "ImgOrange";
                EXPECT_EQ(b.bars(), want);
                EXPECT_TRUE(b.form().lockColourTimer.enabled());
            }
        }
    }
}

TEST(LockIn, LaterChoiceReplacesTheEarlierOne) {
    Playing b;
    b.click("lblD");
    b.click("lblAnswer(0)");
    EXPECT_EQ(b.form().game.chosenLetter, "A");
    EXPECT_EQ(b.bars(), (std::vector<std::string>{"ImgOrange", "ImgBlack", "ImgBlack", "ImgBlack"}));
}

TEST(LockIn, DisabledAnswerControlsIgnoreClicks) {
    test::Board b; // as loaded: the answer controls are disabled until a game starts
    const std::string bar = b.form().answerBarC.picture();
    for (const char* control : kEntry[2]) b.click(control);
    EXPECT_EQ(b.form().game.chosenLetter, "E");
    EXPECT_EQ(b.form().answerBarC.picture(), bar);
    EXPECT_FALSE(b.form().lockColourTimer.enabled());
    EXPECT_FALSE(b.form().closed); // a click on a disabled control does not end the saver either
}

TEST(LockIn, LockLabelChangesColourTenTimesASecond) {
    Playing b;
    const GameBoard& f = b.form();
    const Color before = f.lockLabel.foreColor();
    b.advance(1000);
    EXPECT_EQ(f.lockLabel.foreColor(), before); // nothing until a choice
    b.click("lblC");
    b.random.push({0.0, 0.5, 0.999, 0.25, 0.004, 0.9999});
    b.advance(100);
    EXPECT_EQ(f.lockLabel.foreColor(), (Color{0, 127, 254}));
    b.advance(100);
    EXPECT_EQ(f.lockLabel.foreColor(), (Color{63, 1, 254}));
    const int draws = b.random.draws;
    b.advance(1000);
    EXPECT_EQ(b.random.draws - draws, 30); // three draws a tick, ten ticks a second
}

TEST(LockIn, LockingInFreezesTheBoardOnTheChosenLetter) {
    Playing b({{"Lifelines", "1"}});
    const GameBoard& f = b.form();
    b.useLifelines({"poll"}); // an audience poll on screen
    ASSERT_TRUE(f.pollPanel.visible());
    b.click("ImgC");
    b.click("lblLock");
    EXPECT_EQ(f.game.lockTicks, 0);
    EXPECT_TRUE(f.lockInRevealTimer.enabled());
    EXPECT_FALSE(f.pollPanel.visible());
    for (int i = 0; i < 4; ++i) {
        const bool chosen = i == 2;
        EXPECT_EQ(f.bar(i).enabled(), chosen) << i;
        EXPECT_EQ(f.answerTexts[i].enabled(), chosen) << i;
        EXPECT_EQ(f.letter(i).enabled(), chosen) << i;
    }
    for (const Control* c : {&f.lockLabel, &f.guessLabel, &f.withdrawLabel, &f.exitLabel, &f.fiftyFiftyIcon,
                             &f.phoneFriendIcon, &f.audiencePollIcon})
        EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_TRUE(f.lockLabel.visible());
    EXPECT_EQ(b.bars(), (std::vector<std::string>{"ImgBlack", "ImgBlack", "ImgOrange", "ImgBlack"}));
    EXPECT_TRUE(f.lockColourTimer.enabled());
}

TEST(LockIn, FrozenControlsDoNothingWhenClicked) {
    Playing b;
    const GameBoard& f = b.form();
    b.click("lblC");
    b.click("lblLock");
    for (const char* control : {"lblA", "lblAnswer(1)", "ImgD", "Image9", "Image10", "Image11", "lblWith", "lblExit"})
        b.click(control);
    EXPECT_EQ(f.game.chosenLetter, "C");
    EXPECT_FALSE(f.pollPanel.visible());   // no poll
    EXPECT_FALSE(f.friendPanel.visible()); // no friend
    EXPECT_TRUE(f.lockLabel.visible());    // no withdrawal
    EXPECT_FALSE(f.closed);                // "Exit" does not react
    b.advance(500);
    b.click("lblLock"); // a second lock-in is impossible: the count goes on
    b.advance(500);
    EXPECT_EQ(f.game.lockTicks, 1);
    b.press("background");
    EXPECT_TRUE(f.closed);
}

// No chosen letter ("E") is a state of the new-game step only, never of a question on screen: written by hand.
TEST(LockIn, WithoutAChosenLetterOnlyTheRevealStarts) {
    test::BoardUnderTest b;
    b.playTo(4, "B");
    GameBoard& f = b.f;
    f.game.chosenLetter = "E";
    b.click("lblLock");
    EXPECT_TRUE(f.lockInRevealTimer.enabled());
    EXPECT_TRUE(f.lockLabel.enabled());
    EXPECT_TRUE(f.fiftyFiftyIcon.enabled());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.bar(i).enabled()) << i;
}

// A whole run in the Fast style that no person touches until a test says so. With every random number 0 the
// contestant always answers right and every question is record 1 of its level. Question 1 comes at 5 s, each
// decision 4 s after its question and its OK 0.1 s later; the automatic OK beats every 5 s and leaves that OK a
// second, so it presses it at the second beat: question n is shown at 10n - 5 s. Played on the game screen, or on
// a board of the test's own where a handler then runs on it directly.
template <typename Base>
struct ShowOn : Base {
    using Base::advance, Base::click, Base::form, Base::now;
    ShowOn() : Base({{"Option", "1"}}) {}
    static int64_t shownAt(int n) { return 10000LL * n - 5000; }
    void at(int64_t ms) { advance(ms - now()); }
    void reach(int n) {
        at(shownAt(n));
        ASSERT_EQ(form().questionNo.caption(), std::to_string(n));
    }
    // Plays on until question n is shown, whenever that is.
    void playOnTo(int n) {
        for (int64_t end = now() + 30000; form().questionNo.caption() != std::to_string(n) && now() < end;)
            at(now() + 100);
        ASSERT_EQ(form().questionNo.caption(), std::to_string(n));
    }
    int correct() { return indexOf(form().correctLetter.caption()); }
    int wrong() { return (correct() + 1) % 4; }
    void choose(int i) { click(kEntry[i][2]); }
    bool panelShown() {
        return form().hostPanelPicture.visible() && form().hostCaption.visible() && form().hostPanelOk.visible();
    }
    std::vector<Color> rungs() {
        std::vector<Color> out;
        for (const Control& r : form().rungs) out.push_back(r.foreColor());
        return out;
    }
};
using Show = ShowOn<test::Board>;

constexpr Color kPlainRung{255, 128, 0}; // FontColor 1, questions 2 to 15
constexpr Color kLitRung{255, 255, 255};

TEST(LockInScenario, RightAnswerAtQuestion3) {
    Show s;
    const GameBoard& f = s.form();
    s.reach(3);
    const int64_t b = Show::shownAt(3);
    const int c = s.correct();
    s.at(b + 100);
    s.choose(c);
    s.click("lblLock");
    s.at(b + 1099);
    EXPECT_FALSE(f.hostPanelPicture.visible());
    s.at(b + 1100);
    EXPECT_EQ(f.hostCaption.caption(), "The answer is correct.");
    EXPECT_TRUE(s.panelShown());
    std::vector<std::string> blink;
    for (int64_t t = b + 1400; t <= b + 2300; t += 300) {
        s.at(t);
        blink.push_back(f.bar(c).picture());
    }
    EXPECT_EQ(blink, (std::vector<std::string>{"ImgGreen", "ImgOrange", "ImgGreen", "ImgOrange"}));
    EXPECT_EQ(f.game.curLevel, 3); // the lock-in judged question 3 without raising the level

    // The contestant answers too, with the same words on the same panel, on screen since the lock-in's outcome:
    // the next beat moves on.
    s.at(b + 4999);
    EXPECT_EQ(f.questionNo.caption(), "3");
    s.at(b + 5000);
    EXPECT_EQ(f.questionNo.caption(), "4");
    EXPECT_FALSE(f.answerBlinkTimer.enabled()); // the blink belongs to question 3 only
    s.at(b + 6000);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.bar(i).picture(), "ImgBlue") << i;
        EXPECT_TRUE(f.bar(i).enabled()) << i;
        EXPECT_TRUE(f.letter(i).enabled()) << i;
    }
    for (const Control* ctl :
         {&f.lockLabel, &f.withdrawLabel, &f.exitLabel, &f.fiftyFiftyIcon, &f.phoneFriendIcon, &f.audiencePollIcon})
        EXPECT_FALSE(ctl->enabled()) << ctl->name(); // until the next game
    s.click("lblLock");
    EXPECT_FALSE(f.lockInRevealTimer.enabled()); // no second lock-in
}

TEST(LockInScenario, WrongAnswerAtQuestion7ShowsTheLossOnTheLadder) {
    Show s;
    const GameBoard& f = s.form();
    s.reach(7);
    const int64_t b = Show::shownAt(7);
    const int c = s.correct();
    s.at(b + 100);
    s.choose(s.wrong());
    s.click("lblLock");
    s.at(b + 1100);
    EXPECT_EQ(f.hostCaption.caption(), "You are at level 6 (Least Risk)."); // the lines of curLevel 7
    EXPECT_TRUE(s.panelShown());
    EXPECT_TRUE(f.totalAmount.visible());
    s.at(b + 3100);
    EXPECT_FALSE(f.hostPanelPicture.visible());
    EXPECT_FALSE(f.hostPanelOk.visible());
    for (const Control* ctl :
         {&f.totalAmount, &f.assuredAmount, &f.questionNo, &f.forAmount, &f.lockLabel, &f.withdrawLabel,
          &f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption})
        EXPECT_FALSE(ctl->visible()) << ctl->name();
    std::vector<Color> loss(15, ladder::kLossBase);
    loss[4] = kLitRung;
    loss[6] = ladder::kLossRung;
    EXPECT_EQ(s.rungs(), loss);
    s.at(b + 3400);
    EXPECT_EQ(f.bar(c).picture(), "ImgGreen");
    s.at(b + 3700);
    EXPECT_EQ(f.bar(c).picture(), "ImgBlack");
    // At 4 s the contestant picks the right letter: the blink reads it and turns green and orange.
    s.at(b + 4300);
    EXPECT_EQ(f.game.chosenLetter, letterOf(c));
    EXPECT_EQ(f.bar(c).picture(), "ImgOrange");

    s.reach(8); // a person's loss ends nothing: the contestant plays on
    EXPECT_FALSE(f.answerBlinkTimer.enabled());
    EXPECT_FALSE(f.questionNo.visible()); // what the loss hid stays hidden
    std::vector<Color> ladder8(15, kPlainRung);
    ladder8[7] = kLitRung;
    EXPECT_EQ(s.rungs(), ladder8);
}

TEST(LockInScenario, RightAnswerAtQuestion15) {
    Show s;
    const GameBoard& f = s.form();
    s.reach(15);
    const int64_t b = Show::shownAt(15);
    s.at(b + 100);
    s.choose(s.correct());
    s.click("lblLock");
    s.at(b + 1100);
    EXPECT_EQ(f.hostCaption.caption(), "You are at level 15."); // curLevel 15 gives the lines of question 14
    // The lock-in took every lifeline, so at 4 s the contestant may withdraw; this one does.
    s.at(b + 3950);
    s.random.push({0.99});
    s.at(b + 4000);
    ASSERT_TRUE(f.game.hasWithdrawn);
    s.at(b + 6100);
    EXPECT_TRUE(s.panelShown()); // the suspense goes on over the withdrawal
    EXPECT_EQ(f.hostCaption.caption(), "You are at level 15. You haven't used any lifeline. Very Well Played. ");
    // At 10 s the automatic OK presses that panel's OK and shows question 15 again; at 10.1 s comes the outcome.
    s.at(b + 10099);
    EXPECT_TRUE(f.lockInRevealTimer.enabled());
    s.at(b + 10100);
    EXPECT_FALSE(f.lockInRevealTimer.enabled());
    EXPECT_TRUE(f.answerBlinkTimer.enabled());
    EXPECT_FALSE(f.hostPanelPicture.visible());
    EXPECT_EQ(f.hostCaption.caption().find("correct"), std::string::npos);
    for (const Control* ctl : {&f.totalAmount, &f.forAmount, &f.lockLabel, &f.withdrawLabel, &f.assuredAmount,
                               &f.totalCaption, &f.forCaption})
        EXPECT_FALSE(ctl->visible()) << ctl->name();
    EXPECT_FALSE(f.celebrationTimer.enabled()); // no celebration
    s.click("lblExit");
    EXPECT_FALSE(f.closed);

    s.at(b + 15000); // the restart delay of the withdrawal's game over (pressed at 5 s) starts the next game
    EXPECT_EQ(f.questionNo.caption(), "1");
    EXPECT_FALSE(f.answerBlinkTimer.enabled());
    EXPECT_TRUE(f.exitLabel.enabled());
    EXPECT_TRUE(f.lockLabel.enabled());
    EXPECT_TRUE(f.lockColourTimer.enabled()); // the lock colour cycle never stops
    const Color before = f.lockLabel.foreColor();
    s.random.push({0.1, 0.2, 0.3});
    s.at(b + 15100);
    EXPECT_NE(f.lockLabel.foreColor(), before);
}

TEST(LockInScenario, WrongLockInAfterTheContestantsOkLeavesThatOk) {
    // Locked in at question 1; the contestant answers right at 9 s and its OK comes at 9.1 s; then the person picks
    // a wrong letter, so the outcome at 9.5 s is a loss. That OK is all that can move the game on: it must stay.
    Show s;
    const GameBoard& f = s.form();
    s.at(8000);
    s.choose(s.wrong());
    s.at(8500);
    s.click("lblLock");
    s.at(9100);
    ASSERT_TRUE(s.panelShown());
    ASSERT_EQ(f.game.curLevel, 2);
    s.choose(s.wrong());
    s.at(9500);
    EXPECT_FALSE(f.lockInRevealTimer.enabled());
    EXPECT_FALSE(f.questionNo.visible()) << "the loss is shown";
    EXPECT_EQ(f.rungs[0].foreColor(), ladder::kLossRung);
    EXPECT_TRUE(s.panelShown());
    EXPECT_EQ(f.hostCaption.caption(), "The answer is correct.");
    while (f.questionNo.caption() == "1" && s.now() < 20000) s.at(s.now() + 100);
    EXPECT_EQ(f.questionNo.caption(), "2") << "the automatic OK moved on";
}

TEST(LockInScenario, LockingInAtQuestion1WithoutAChoiceLocksTheCorrectLetter) {
    Show s;
    const GameBoard& f = s.form();
    s.at(5000);
    const int c = s.correct();
    const Color lockColor = f.lockLabel.foreColor();
    s.at(5500);
    s.click("lblLock");
    s.at(6500);
    EXPECT_EQ(f.hostCaption.caption(), "The answer is correct.");
    EXPECT_TRUE(s.panelShown());
    EXPECT_FALSE(f.lockColourTimer.enabled()); // nothing was chosen, so the lock label keeps its colour
    EXPECT_EQ(f.lockLabel.foreColor(), lockColor);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.bar(i).enabled(), i == c) << i;
    s.at(6800);
    EXPECT_EQ(f.bar(c).picture(), "ImgGreen");
    s.at(7100);
    EXPECT_EQ(f.bar(c).picture(), "ImgOrange");
    s.reach(2);
    EXPECT_FALSE(f.answerBlinkTimer.enabled());
}

TEST(LockInScenario, ContestantAndAutomaticOkInsideTheSuspense) {
    // The contestant answers question 10 right at 4 s, its OK comes at 4.1 s; at 4.5 s a person chooses a wrong
    // letter and locks it in. The suspense takes the contestant's panel over; the automatic OK presses its OK at
    // the beat of 10 s and shows question 11, so the outcome at 10.5 s judges question 11 with the letter then
    // chosen.
    Show s;
    const GameBoard& f = s.form();
    s.reach(10);
    const int64_t b = Show::shownAt(10);
    s.at(b + 4100);
    EXPECT_EQ(f.game.curLevel, 11);
    EXPECT_EQ(f.hostCaption.caption(), "The answer is correct."); // the contestant's reveal
    s.at(b + 4500);
    s.choose(s.wrong());
    s.click("lblLock");
    s.at(b + 5500);
    // The contestant has chosen, so writeHostLines gave the lines of question 10 as the contestant's own reveal would.
    EXPECT_EQ(f.hostCaption.caption(), "You are at level 10.");
    EXPECT_EQ(f.questionNo.caption(), "10") << "no beat presses an OK whose words changed within the second";
    s.at(b + 7500);
    EXPECT_EQ(f.hostCaption.caption(), "You are at level 10. You haven't used any lifeline. Very Well Played.");
    s.at(b + 10000);
    EXPECT_EQ(f.questionNo.caption(), "11");
    EXPECT_TRUE(f.lockInRevealTimer.enabled());
    EXPECT_FALSE(f.lockLabel.enabled());
    s.at(b + 10200);
    s.choose(s.wrong()); // the answers of question 11 are open to a person again
    s.at(b + 10500);
    EXPECT_FALSE(f.lockInRevealTimer.enabled());
    EXPECT_FALSE(f.questionNo.visible());
    std::vector<Color> loss(15, ladder::kLossBase);
    loss[9] = kLitRung;
    loss[10] = ladder::kLossRung;
    EXPECT_EQ(s.rungs(), loss);
    s.reach(12);
    EXPECT_FALSE(f.answerBlinkTimer.enabled());
}

TEST(LockInScenario, HostLinesAtQuestion5AreLeftOverOnes) {
    Show s;
    const GameBoard& f = s.form();
    s.reach(5);
    EXPECT_EQ(f.hostCaption.caption(), "The answer is correct."); // question 4's reveal, hidden
    s.at(Show::shownAt(5) + 100);
    s.click("lblLock");
    s.at(Show::shownAt(5) + 1100);
    EXPECT_TRUE(s.panelShown());
    EXPECT_EQ(f.hostCaption.caption(), ""); // curLevel 5 sets no line and none was set before in this run
}

TEST(LockInScenario, HostLinesAtQuestion6AreThoseOfQuestion5) {
    const std::vector<std::pair<double, std::string>> picks = {
        {0.0, "You are at level 5."},
        {0.3, "You haven't used any lifeline. Well Played."}, // counted before the lock-in takes them
        {0.6, " No No No No No....."},
        {0.9, "If you loose at this level, you will get Rs. 0."},
    };
    for (const auto& [r, line] : picks) {
        SCOPED_TRACE(line);
        Show s;
        s.reach(6);
        s.at(Show::shownAt(6) + 100);
        s.random.push({r});
        s.click("lblLock");
        s.at(Show::shownAt(6) + 1100);
        EXPECT_EQ(s.form().hostCaption.caption(), line);
        EXPECT_TRUE(s.panelShown());
    }
}

TEST(LockInScenario, EmptyQuestionNumberAfterAWithdrawal) {
    // The board never offers both (the lock-in disables "WithDraw", a withdrawal hides the lock label), so the
    // withdrawal's handler runs directly here: the reveal must cope with the question number it leaves empty.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        ShowOn<test::BoardUnderTest> s;
        // A withdrawal during a lock-in's suspense: the board freezes the withdraw label, so play never gets here; the
        // withdrawal and the panels' hiding are written by hand.
        GameBoard& f = s.f;
        s.reach(7);
        const int64_t b = Show::shownAt(7);
        s.at(b + 100);
        s.choose(right ? s.correct() : s.wrong());
        s.click("lblLock");
        s.at(b + 200);
        withdraw(f);
        ASSERT_EQ(f.questionNo.caption(), "");
        const std::vector<Color> ladder7 = s.rungs();
        for (const int64_t t : {b + 1100, b + 3100}) {
            s.at(t);
            EXPECT_EQ(s.panelShown(), right) << t;
            EXPECT_EQ(f.hostCaption.caption(), "The answer is correct.") << t; // question 6's words, never replaced
            for (Control* p : {&f.hostPanelPicture, &f.hostCaption, &f.hostPanelOk}) p->setVisible(false);
        }
        s.at(b + 3900);
        EXPECT_TRUE(f.lockInRevealTimer.enabled()); // no outcome
        EXPECT_FALSE(f.answerBlinkTimer.enabled());
        EXPECT_EQ(s.rungs(), ladder7); // no loss display
    }
}

} // namespace
} // namespace qzr
