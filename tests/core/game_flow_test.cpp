// The game's loop in virtual time: new game, automatic OK, next question, game over, celebration, restart,
// a person's withdrawal and the crore picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_under_test.h"
#include "fixture.h"
#include "game/game_end.h"
#include "board/ladder.h"
#include "game/new_game.h"
#include "lifelines/fifty_fifty.h"
#include "ui/theme.h"

namespace qzr {
namespace {

using questions::Table;
using test::Board;
using test::BoardUnderTest;

constexpr Color kWhite{255, 255, 255};
constexpr Color kOrangeFirst{255, 110, 0}; // FontColor 1: base colour of question 1
constexpr Color kOrangeLater{255, 128, 0}; // FontColor 1: base colour of questions 2 to 15

// A game on a board of its own with the contestant stood aside: these scenarios play its part by hand.
void startQuietGame(BoardUnderTest& b) {
    b.f.startDelayTimer.setEnabled(false);
    newGame(b.f);
    b.f.decisionTimer.setEnabled(false);
}

// Question n on screen, as the host panel's OK shows it.
void reachQuestion(GameBoard& f, int n) {
    f.game.curLevel = static_cast<int16_t>(n);
    nextQuestion(f);
    f.decisionTimer.setEnabled(false);
}

// What the contestant's reveal leaves after a wrong answer at the question on screen.
void contestantAnswersWrong(GameBoard& f) {
    ++f.game.curLevel;
    f.messageText.setCaption("The answer is incorrect.");
    for (Control* c : {&f.messagePanelPicture, &f.messageText, &f.messagePanelOk}) c->setVisible(true);
}

// What the contestant's reveal leaves after a right answer.
void contestantAnswersRight(GameBoard& f) {
    ++f.game.curLevel;
    f.hostCaption.setCaption("The answer is correct.");
    for (Control* c : {&f.hostPanelPicture, &f.hostCaption, &f.hostPanelOk}) c->setVisible(true);
}

void expectPrizeLabels(const GameBoard& f, const std::string& qNo, const std::string& total, const std::string& assured,
                       const std::string& forText) {
    EXPECT_EQ(f.questionNo.caption(), qNo);
    EXPECT_EQ(f.totalAmount.caption(), total);
    EXPECT_EQ(f.assuredAmount.caption(), assured);
    EXPECT_EQ(f.forAmount.caption(), forText);
}

void expectRungs(const GameBoard& f, int highlighted, Color base, Color highlight) {
    for (int i = 0; i < 15; ++i) EXPECT_EQ(f.rungs[i].foreColor(), i == highlighted ? highlight : base) << "rung " << i;
}

// The board as every game begins, whoever started it.
void expectFreshGame(const GameBoard& f) {
    EXPECT_FALSE(f.startLabel.visible());
    EXPECT_TRUE(f.withdrawLabel.visible());
    for (const Control* c : {&f.messagePanelPicture, &f.messagePanelOk, &f.messageText, &f.guessLabel})
        EXPECT_FALSE(c->visible()) << c->name();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(f.letter(i).visible());
        EXPECT_TRUE(f.letter(i).enabled());
        EXPECT_TRUE(f.answerTexts[i].visible());
        EXPECT_TRUE(f.answerTexts[i].enabled());
        EXPECT_TRUE(f.bar(i).enabled());
        EXPECT_EQ(f.bar(i).picture(), barPicture(f.options.background, BarRole::Plain));
    }
    for (const Control* c : {&f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption, &f.lockLabel,
                             &f.totalAmount, &f.questionNo, &f.assuredAmount, &f.forAmount})
        EXPECT_TRUE(c->visible()) << c->name();
    for (const Control* c : {&f.forAmount, &f.lockLabel, &f.guessLabel, &f.withdrawLabel, &f.exitLabel})
        EXPECT_TRUE(c->enabled()) << c->name();
    for (const Control* c : {&f.fiftyFiftyIcon, &f.phoneFriendIcon, &f.audiencePollIcon})
        EXPECT_TRUE(c->enabled()) << c->name();
    EXPECT_EQ(f.fiftyFiftyIcon.picture(), freshLifelinePicture(f.options.background, Lifeline::FiftyFifty));
    EXPECT_EQ(f.phoneFriendIcon.picture(), freshLifelinePicture(f.options.background, Lifeline::Phone));
    EXPECT_EQ(f.audiencePollIcon.picture(), freshLifelinePicture(f.options.background, Lifeline::Audience));
    expectPrizeLabels(f, "1", "0", "0", "1000");
    expectRungs(f, 0, kOrangeFirst, kWhite);
    EXPECT_EQ(f.game.curLevel, 1);
    EXPECT_TRUE(f.game.mayWithdraw);
    EXPECT_FALSE(f.game.hasWithdrawn);
    EXPECT_EQ(f.game.answerBlinkPhase, 0);
    EXPECT_EQ(f.game.blinkOn, 0);
    EXPECT_GE(f.game.drawnRecord, 1);
    EXPECT_LE(f.game.drawnRecord, 30);
    EXPECT_EQ(f.questionText.caption(), f.bank.cell(Table::Question, 1, f.game.drawnRecord));
    EXPECT_EQ(f.game.chosenLetter, f.correctLetter.caption())
        << "a lock-in before any choice answers with the correct letter";
    EXPECT_TRUE(f.decisionTimer.enabled());
}

// ---- New game ----

TEST(NewGameTest, FirstGameStartsFiveSecondsAfterLoadAndIsCounted) {
    Board b;
    const GameBoard& f = b.form();
    b.advance(4999);
    EXPECT_TRUE(f.startLabel.visible());
    EXPECT_FALSE(f.decisionTimer.enabled());
    EXPECT_EQ(b.store.get("GameStarted"), "0");
    b.advance(1);
    expectFreshGame(f);
    EXPECT_FALSE(f.startDelayTimer.enabled());
    EXPECT_EQ(f.decisionTimer.due(), 9000) << "the first decision comes 4 s after question 1";
    EXPECT_EQ(b.store.get("GameStarted"), "1");
    EXPECT_EQ(b.store.get("Launched"), "1");
}

TEST(NewGameTest, GameFromRestartDelayLooksLikeTheFirst) {
    BoardUnderTest b({{"Background", "3"}, {"FontColor", "1"}});
    GameBoard& f = b.f;
    f.startDelayTimer.setEnabled(false);
    // Leftovers of a game that went to question 9 with every lifeline used and a withdrawal.
    for (int i = 0; i < 4; ++i) {
        f.bar(i).setPicture("ImgGreen");
        f.bar(i).setEnabled(i % 2 == 0);
        f.letter(i).setVisible(i < 2);
        f.answerTexts[i].setEnabled(false);
    }
    for (Control* icon : {&f.fiftyFiftyIcon, &f.phoneFriendIcon, &f.audiencePollIcon}) icon->setEnabled(false);
    f.fiftyFiftyIcon.setPicture(usedLifelinePicture(f.options.background, Lifeline::FiftyFifty));
    for (Control* c : {&f.totalCaption, &f.forCaption, &f.forAmount, &f.lockLabel, &f.withdrawLabel})
        c->setVisible(false);
    for (Control* c : {&f.exitLabel, &f.lockLabel, &f.forAmount}) c->setEnabled(false);
    for (Control& rung : f.rungs) rung.setForeColor({255, 160, 50});
    for (Control* c : {&f.totalAmount, &f.assuredAmount, &f.questionNo, &f.forAmount}) c->setCaption("");
    f.messagePanelPicture.setVisible(true);
    f.messageText.setVisible(true);
    f.game.curLevel = 9;
    f.game.chosenLetter = "B";
    f.game.hasWithdrawn = true;
    f.game.mayWithdraw = false;
    f.game.answerBlinkPhase = 1;
    f.game.blinkOn = 1;

    f.restartDelayTimer.setEnabled(true);
    b.advance(10000);
    expectFreshGame(f);
    EXPECT_FALSE(f.restartDelayTimer.enabled());
    EXPECT_EQ(b.store.get("GameCompleted"), "1");
    EXPECT_EQ(b.store.get("GameStarted"), "1");
}

// Panels and timers of the game before belong to their own steps; a new game leaves them as they are.
TEST(NewGameTest, LeavesPanelsAndRunningTimersAlone) {
    BoardUnderTest b;
    GameBoard& f = b.f;
    for (Control* c : {&f.hostPanelPicture, &f.hostCaption, &f.pollPanel, &f.friendPanel}) c->setVisible(true);
    for (Timer* t :
         {&f.lockInRevealTimer, &f.answerBlinkTimer, &f.lockColourTimer, &f.lifelineWaitTimer, &f.fastRevealTimer})
        t->setEnabled(true);
    newGame(f);
    for (Control* c : {&f.hostPanelPicture, &f.hostCaption, &f.pollPanel, &f.friendPanel})
        EXPECT_TRUE(c->visible()) << c->name();
    for (Timer* t : {&f.lockInRevealTimer, &f.lockColourTimer, &f.fastRevealTimer})
        EXPECT_TRUE(t->enabled()) << t->name();
    EXPECT_FALSE(f.answerBlinkTimer.enabled());  // the answer blink ends with its game
    EXPECT_FALSE(f.lifelineWaitTimer.enabled()); // a lifeline wait with its question: question 1 gets its own decision
    EXPECT_TRUE(f.decisionTimer.enabled());
}

// The steps in the order a watcher sees them: counted first, the contestant armed last.
TEST(NewGameTest, StepsRunInOrder) {
    BoardUnderTest b;
    GameBoard& f = b.f;
    f.letterA.setVisible(false);
    f.withdrawLabel.setVisible(false);
    f.answerBarA.setPicture("ImgGreen");
    f.totalCaption.setVisible(false);
    f.forAmount.setEnabled(false);
    f.fiftyFiftyIcon.setEnabled(false);
    f.totalAmount.setCaption("x");
    f.rungs[0].setForeColor({1, 2, 3});
    f.questionText.setCaption("x");

    std::vector<std::string> log;
    b.store.onWrite = [&](const std::string& key, const std::string&) { log.push_back("write " + key); };
    f.onChange = [&](const Change& c) {
        if (c.control) log.push_back(c.control->name() + "." + propName(c.prop));
    };
    b.scheduler.onTimerChange = [&](const Timer& t) { log.push_back(t.name()); };
    newGame(f);

    const std::vector<std::string> order = {
        "write GameStarted", "lblAnswer(0).enabled", "lblA.visible",        "lblWith.visible", "lblStart.visible",
        "ImgA.picture",      "Label2.visible",       "lblFor.enabled",      "Image9.enabled",  "ImgA.enabled",
        "lblTotal.caption",  "Label1(0).forecolor",  "lblQuestion.caption", "Timer6"};
    size_t last = 0;
    for (const std::string& step : order) {
        auto it = std::find(log.begin(), log.end(), step);
        ASSERT_NE(it, log.end()) << step;
        size_t at = static_cast<size_t>(it - log.begin());
        EXPECT_GE(at, last) << step << " out of order";
        last = at;
    }
    EXPECT_EQ(log.front(), "write GameStarted");
    EXPECT_EQ(log.back(), "Timer6");
}

// Fifty-fifty hides two answer texts for the rest of its question. When that question ends the game (a wrong
// answer, or question 15 won), the next game still offers all four answers of question 1.
TEST(NewGameTest, OffersAllFourAnswersAfterAFiftyFiftyThatEndedTheGameBefore) {
    struct Case {
        const char* name;
        int question;
        bool right;
    } cases[] = {{"wrong at 8", 8, false}, {"question 15 won", 15, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b({{"Lifelines", "1"}});
        const GameBoard& f = b.form();
        b.playTo(c.question, 1);
        b.useLifelines({"50"});
        int hidden = 0;
        for (const Control& answer : f.answerTexts) hidden += answer.visible() ? 0 : 1;
        ASSERT_EQ(hidden, 2);
        if (!c.right) b.scriptWrongAnswer(); // else the contestant answers right, up to the top prize
        b.runUntil([&] { return f.restartDelayTimer.enabled() || f.celebrationTimer.enabled(); });
        b.runUntil([&] { return f.questionNo.caption() == "1" && f.decisionTimer.enabled(); });
        expectFreshGame(f);
    }
}

TEST(NewGameTest, StartClickedBeforeTheDelayStartsTwoGames) {
    Board b;
    const GameBoard& f = b.form();
    b.advance(2000);
    b.click("lblStart");
    EXPECT_EQ(b.store.get("GameStarted"), "1");
    EXPECT_FALSE(f.startLabel.visible());
    b.advance(3000);
    EXPECT_EQ(b.store.get("GameStarted"), "2");
    EXPECT_FALSE(f.startDelayTimer.enabled());
    expectFreshGame(f);
}

TEST(NewGameTest, PreviewPlaysButCountsOnlyCompletedGames) {
    Board b({}, true);
    const GameBoard& f = b.form();
    b.advance(5000);
    expectFreshGame(f);
    EXPECT_FALSE(b.store.has("GameStarted"));
    EXPECT_FALSE(b.store.has("Launched"));
    b.scriptWrongAnswer();
    b.runUntil([&] { return f.restartDelayTimer.enabled(); }); // the automatic OK on the wrong answer
    b.advance(10000);                                          // restart delay
    EXPECT_EQ(b.store.get("GameCompleted"), "1");
    EXPECT_FALSE(b.store.has("GameStarted"));
    expectFreshGame(f);
}

TEST(NewGameTest, CountersAfterOneFullScreenGame) {
    Board b;
    const GameBoard& f = b.form();
    b.playTo(3, 1);
    b.scriptWrongAnswer();
    b.runUntil([&] { return f.restartDelayTimer.enabled(); });
    EXPECT_EQ(b.store.get("GameCompleted"), "0") << "counted when the next game starts";
    b.advance(10000);
    EXPECT_EQ(b.store.get("Launched"), "1");
    EXPECT_EQ(b.store.get("GameStarted"), "2");
    EXPECT_EQ(b.store.get("GameCompleted"), "1");
}

// ---- Automatic OK ----

struct OkCase {
    const char* name;
    bool hostOk, messageOk;
    bool nextQuestion, gameOver;
};

TEST(AutoOkTest, PressesTheVisibleButtonHostPanelFirst) {
    const OkCase cases[] = {
        {"host panel", true, false, true, false},
        {"message panel", false, true, false, true},
        {"both", true, true, true, false},
        {"none", false, false, false, false},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoardUnderTest b;
        GameBoard& f = b.f;
        startQuietGame(b);
        reachQuestion(f, 4);
        f.game.curLevel = 5; // the contestant has chosen at question 4
        for (Control* p : {&f.hostPanelPicture, &f.hostCaption, &f.hostPanelOk}) p->setVisible(c.hostOk);
        for (Control* p : {&f.messagePanelPicture, &f.messageText, &f.messagePanelOk}) p->setVisible(c.messageOk);
        f.messageText.setCaption("The answer is incorrect.");
        b.advance(5000);
        EXPECT_FALSE(f.hostPanelOk.visible());
        EXPECT_EQ(f.questionNo.caption(), c.nextQuestion ? "5" : "4");
        EXPECT_EQ(f.decisionTimer.enabled(), c.nextQuestion);
        const bool announced = f.messageText.caption().rfind("You have won ", 0) == 0;
        EXPECT_EQ(announced, c.gameOver);
        EXPECT_EQ(f.restartDelayTimer.enabled(), c.gameOver);
        if (c.hostOk || c.messageOk) {
            EXPECT_FALSE(f.messagePanelOk.visible()) << "the pressed panel's button goes";
            EXPECT_EQ(f.messageText.visible(), c.gameOver);
            EXPECT_EQ(f.messagePanelPicture.visible(), c.gameOver);
        }
    }
}

// The timer beats every 5 s from the load. A button is pressed at the first beat that finds it on screen for a
// second or more: it waits between 1 and 6 s.
TEST(AutoOkTest, PressMomentFollowsTheBeatAndGivesEveryButtonASecond) {
    const struct {
        int64_t shown, pressed;
    } cases[] = {{5001, 10000}, {9000, 10000}, {9001, 15000}, {10000, 15000}, {14000, 15000}};
    for (const bool right : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(right ? "host panel" : "message panel") + " shown at " + std::to_string(c.shown));
            BoardUnderTest b;
            GameBoard& f = b.f;
            startQuietGame(b);
            b.advance(c.shown);
            right ? contestantAnswersRight(f) : contestantAnswersWrong(f);
            const Control& ok = right ? f.hostPanelOk : f.messagePanelOk;
            b.advance(c.pressed - 1 - b.now());
            EXPECT_TRUE(ok.visible());
            b.advance(1);
            EXPECT_FALSE(ok.visible());
            if (right) {
                EXPECT_EQ(f.questionNo.caption(), "2");
            } else {
                EXPECT_TRUE(f.restartDelayTimer.enabled());
            }
        }
    }
}

// ---- Next question ----

struct NextCase {
    int n;
    const char *total, *assured, *forText;
};

TEST(NextQuestionTest, ShowsTheQuestionWithItsPrizesAndReopensTheBoard) {
    const NextCase cases[] = {
        {2, "1000", "0", " Rs. 2000/-"},
        {5, "5000", "0", " Rs. 10000/-"},
        {6, "10000", "10000", " Rs. 20000/-"},
        {11, "320000", "320000", " Rs. 640000/-"},
        {15, "5000000", "320000", " Rs. 10000000/-"},
    };
    for (const NextCase& c : cases) {
        SCOPED_TRACE(c.n);
        Board b({{"Option", "2"}, {"Lifelines", "1"}});
        const GameBoard& f = b.form();
        // The question before: a person's fifty-fifty removed two answers, the poll and the friend are on screen,
        // and the Blinking reveal of the contestant's right answer runs when its OK comes up.
        b.playTo(c.n - 1, 1);
        b.useLifelines({"50", "phone", "poll"});
        ASSERT_EQ(f.letterA.visible() + f.letterB.visible() + f.letterC.visible() + f.letterD.visible(), 2);
        ASSERT_TRUE(f.pollPanel.visible() && f.friendPanel.visible());
        b.runUntil([&] { return f.hostPanelOk.visible(); });
        ASSERT_TRUE(f.blinkingRevealTimer.enabled());
        b.click("Command4");

        expectPrizeLabels(f, std::to_string(c.n), c.total, c.assured, c.forText);
        expectRungs(f, c.n - 1, kOrangeLater, kWhite);
        EXPECT_EQ(f.questionText.caption(), f.bank.cell(Table::Question, c.n, f.game.drawnRecord));
        EXPECT_EQ(f.correctLetter.caption(), f.bank.cell(Table::CorrectAns, c.n, f.game.drawnRecord));
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(f.letter(i).visible());
            EXPECT_TRUE(f.letter(i).enabled());
            EXPECT_TRUE(f.answerTexts[i].enabled());
            EXPECT_TRUE(f.bar(i).enabled());
            EXPECT_EQ(f.bar(i).picture(), barPicture(f.options.background, BarRole::Plain));
        }
        for (const Control* p : {&f.pollPanel, &f.friendPanel, &f.hostPanelPicture, &f.hostCaption, &f.hostPanelOk})
            EXPECT_FALSE(p->visible()) << p->name();
        EXPECT_TRUE(f.questionText.enabled());
        EXPECT_TRUE(f.game.mayWithdraw);
        EXPECT_FALSE(f.blinkingRevealTimer.enabled());
        EXPECT_TRUE(f.decisionTimer.enabled());
    }
}

// A person's right lock-in at question 1 before the contestant chose: the same question comes again.
TEST(NextQuestionTest, AtLevelOneShowsTheSameQuestionAndPrizes) {
    BoardUnderTest b({{"FontColor", "2"}});
    GameBoard& f = b.f;
    startQuietGame(b);
    const int drawn = f.game.drawnRecord;
    const std::string question = f.questionText.caption();
    b.random.push({0.99});
    nextQuestion(f);
    EXPECT_EQ(f.game.drawnRecord, drawn);
    EXPECT_EQ(f.questionText.caption(), question);
    expectPrizeLabels(f, "1", "0", "0", "1000");
    expectRungs(f, 0, kWhite, kOrangeLater); // FontColor 2 highlights in the later orange now
}

// ---- Game over ----

struct EndCase {
    int question;
    bool withdrawn;
    const char* amount;
};

TEST(GameOverTest, AnnouncesTheAmountAndRestartsTenSecondsLater) {
    const EndCase cases[] = {
        {1, false, "0"},       {5, false, "0"},     {6, false, "10000"}, {10, false, "10000"}, {11, false, "320000"},
        {15, false, "320000"}, {8, false, "10000"}, {8, true, "40000"},  {6, true, "10000"},   {2, true, "1000"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + (c.withdrawn ? " withdrawn" : " wrong"));
        BoardUnderTest b;
        GameBoard& f = b.f;
        startQuietGame(b);
        if (c.question > 1) reachQuestion(f, c.question);
        if (c.withdrawn) {
            f.game.hasWithdrawn = true;
            for (Control* p : {&f.messagePanelPicture, &f.messageText, &f.messagePanelOk}) p->setVisible(true);
        } else {
            contestantAnswersWrong(f);
        }
        // Just before the automatic OK: panels up and every timer the game over must stop running.
        b.advance(4999);
        for (Control* p : {&f.pollPanel, &f.friendPanel}) p->setVisible(true);
        for (Timer* t :
             {&f.decisionTimer, &f.fastRevealTimer, &f.blinkingRevealTimer, &f.showRevealTimer, &f.lifelineWaitTimer})
            t->setEnabled(true);
        b.advance(1);
        EXPECT_EQ(f.messageText.caption(), std::string("You have won ") + c.amount + " .... Thanks for playing !!!");
        EXPECT_TRUE(f.messageText.visible());
        EXPECT_TRUE(f.messagePanelPicture.visible());
        EXPECT_FALSE(f.messagePanelOk.visible());
        EXPECT_FALSE(f.pollPanel.visible());
        EXPECT_FALSE(f.friendPanel.visible());
        for (Timer* t : {&f.decisionTimer, &f.fastRevealTimer, &f.blinkingRevealTimer, &f.showRevealTimer})
            EXPECT_FALSE(t->enabled()) << t->name();
        EXPECT_TRUE(f.lifelineWaitTimer.enabled()) << "the lifeline wait runs on";
        EXPECT_TRUE(f.restartDelayTimer.enabled());
        f.lifelineWaitTimer.setEnabled(false);

        b.advance(9999);
        EXPECT_EQ(b.store.get("GameCompleted"), "0");
        b.advance(1);
        EXPECT_EQ(b.store.get("GameCompleted"), "1");
        expectFreshGame(f);
    }
}

// A person's withdrawal empties the prize labels and the contestant plays on. When its game then ends at that
// question, the amount announced is still the one the ladder pays, not an empty text.
TEST(GameOverTest, AfterAPersonsWithdrawalTheLadderGivesTheAmount) {
    const EndCase cases[] = {
        {8, false, "10000"}, {8, true, "40000"}, {1, false, "0"}, {1, true, "0"}, {11, false, "320000"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + (c.withdrawn ? " withdrawn" : " wrong"));
        Board b;
        const GameBoard& f = b.form();
        b.playTo(c.question, 1);
        b.click("lblWith");
        ASSERT_EQ(f.totalAmount.caption(), "");
        ASSERT_EQ(f.assuredAmount.caption(), "");
        // The withdrawal took every lifeline, so the contestant draws a withdrawal roll first (not at question 11).
        const double withdrawal = ((c.withdrawn ? 100 : 1) - 0.5) / 100;
        if (c.question != 11) b.random.push({withdrawal});
        if (!c.withdrawn) b.scriptWrongAnswer();
        b.runUntil([&] { return f.messagePanelOk.visible(); });
        ASSERT_EQ(f.game.hasWithdrawn, c.withdrawn);
        b.click("Command1");
        EXPECT_EQ(f.messageText.caption(), std::string("You have won ") + c.amount + " .... Thanks for playing !!!");
    }
}

// A person's click leaves the button up; the automatic OK presses it again and the restart keeps its time.
TEST(GameOverTest, PersonsClickLeavesTheButtonForTheAutomaticOk) {
    Board b;
    const GameBoard& f = b.form();
    b.playTo(7, 1);
    b.scriptWrongAnswer();
    b.runUntil([&] { return f.messagePanelOk.visible(); });
    const int64_t clicked = b.now();
    b.click("Command1");
    const std::string text = "You have won 10000 .... Thanks for playing !!!";
    EXPECT_EQ(f.messageText.caption(), text);
    EXPECT_TRUE(f.messagePanelOk.visible());
    EXPECT_EQ(f.restartDelayTimer.due(), clicked + 10000);
    b.runUntil([&] { return !f.messagePanelOk.visible(); }, 6000); // the automatic OK's beat
    EXPECT_EQ(f.messageText.caption(), text);
    EXPECT_EQ(f.restartDelayTimer.due(), clicked + 10000);
    b.advance(clicked + 10000 - b.now());
    expectFreshGame(f);
}

// ---- Celebration ----

// A game played to question 15, answered right by the contestant, its OK pressed by the automatic OK: the
// celebration has just begun. On the game screen, or on a board of the test's own.
template <typename Stage>
void winTopPrize(Stage& b) {
    b.playTo(15, 1);
    b.runUntil([&] { return b.form().celebrationTimer.enabled(); });
}

TEST(CelebrationTest, TopPrizeLabelsThenFourteenSecondsThenANewGame) {
    Board b;
    const GameBoard& f = b.form();
    winTopPrize(b);
    // No question is drawn for a sixteenth level: question 15 stays on screen.
    EXPECT_EQ(f.questionNo.caption(), "15");
    EXPECT_EQ(f.questionText.caption(), f.bank.cell(Table::Question, 15, f.game.drawnRecord));
    EXPECT_FALSE(f.questionText.caption().empty());
    EXPECT_EQ(f.totalAmount.caption(), "10000000");
    EXPECT_EQ(f.assuredAmount.caption(), "10000000");
    EXPECT_EQ(f.forAmount.caption(), " Rs. 10000000/-");
    for (const Control* c : {&f.forAmount, &f.lockLabel, &f.withdrawLabel, &f.guessLabel, &f.hostPanelOk})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(f.celebrationTimer.enabled());
    EXPECT_FALSE(f.decisionTimer.enabled());

    const char* words[6] = {"Con", "Congra", "Congratul", "Congratulati", "Congratulations", "Congratulations !!!"};
    for (int t = 0; t <= 8; ++t) {
        b.advance(1000);
        SCOPED_TRACE(t);
        EXPECT_EQ(f.congratulationsLabel.caption(), words[std::min(t, 5)]);
        EXPECT_TRUE(f.congratulationsLabel.visible());
        EXPECT_EQ(f.celebrationPicture.picture(), indexed("Image15", t));
        EXPECT_TRUE(f.celebrationPicture.visible());
        EXPECT_EQ(f.game.celebrationStep, t + 1);
    }
    EXPECT_EQ(b.store.get("GameCompleted"), "0");

    b.advance(1000); // tenth tick: counted, board cleared, "Start" offered
    EXPECT_EQ(b.store.get("GameCompleted"), "1");
    EXPECT_EQ(f.celebrationPicture.picture(), "Image15(9)");
    for (const Control* c : {&f.celebrationPicture, &f.congratulationsLabel, &f.withdrawLabel, &f.lockLabel,
                             &f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption, &f.forAmount,
                             &f.questionNo, &f.totalAmount, &f.assuredAmount, &f.pollPanel})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(f.startLabel.visible());
    EXPECT_TRUE(f.exitLabel.visible());
    EXPECT_EQ(f.questionText.caption(), "");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.answerTexts[i].caption(), "");
        EXPECT_FALSE(f.letter(i).enabled());
        EXPECT_EQ(f.bar(i).picture(), barPicture(f.options.background, BarRole::Plain));
    }
    expectRungs(f, -1, kOrangeFirst, kOrangeFirst);
    for (const Control* c : {&f.fiftyFiftyIcon, &f.phoneFriendIcon, &f.audiencePollIcon})
        EXPECT_TRUE(c->enabled()) << c->name();

    b.advance(3000);
    EXPECT_TRUE(f.startLabel.visible());
    EXPECT_EQ(b.store.get("GameStarted"), "1");
    b.advance(1000); // fourteenth tick
    EXPECT_FALSE(f.celebrationTimer.enabled());
    EXPECT_EQ(f.game.celebrationStep, 0);
    EXPECT_EQ(b.store.get("GameStarted"), "2");
    expectFreshGame(f);
}

// A lock-in's answer blink at question 15 ends with that question, so the celebration and the cleared board
// that follows it show no blinking bar.
TEST(CelebrationTest, TopPrizeEndsTheAnswerBlinkOfQuestionFifteen) {
    BoardUnderTest b;
    GameBoard& f = b.f;
    startQuietGame(b);
    reachQuestion(f, 15);
    f.answerBlinkTimer.setEnabled(true); // a person's lock-in at question 15 has shown its outcome
    contestantAnswersRight(f);
    b.advance(5000);
    EXPECT_TRUE(f.celebrationTimer.enabled());
    EXPECT_FALSE(f.answerBlinkTimer.enabled());
    b.advance(10000);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.bar(i).picture(), barPicture(f.options.background, BarRole::Plain)) << i;
}

// The friend's sentence about question 15 does not stay on into the next game's question 1.
TEST(CelebrationTest, ClearedBoardHidesTheFriendPanelOfQuestionFifteen) {
    Board b({{"Lifelines", "1"}});
    const GameBoard& f = b.form();
    b.playTo(15, 1);
    b.useLifelines({"phone"}); // a person phones a friend at question 15
    ASSERT_TRUE(f.friendPanel.visible());
    b.runUntil([&] { return f.celebrationTimer.enabled(); });
    b.advance(9000);
    EXPECT_TRUE(f.friendPanel.visible()) << "it stays through the pictures";
    b.advance(1000);
    EXPECT_FALSE(f.friendPanel.visible());
}

TEST(CelebrationTest, HostOkDuringTheCelebrationOnlyAllowsWithdrawing) {
    BoardUnderTest b;
    GameBoard& f = b.f;
    winTopPrize(b);
    b.advance(3000);
    const std::string board = f.congratulationsLabel.caption() + f.questionText.caption() + f.questionNo.caption();
    f.game.mayWithdraw = false;
    nextQuestion(f);
    EXPECT_TRUE(f.game.mayWithdraw);
    EXPECT_EQ(f.congratulationsLabel.caption() + f.questionText.caption() + f.questionNo.caption(), board);
    EXPECT_FALSE(f.decisionTimer.enabled());
    EXPECT_TRUE(f.celebrationTimer.enabled());
}

TEST(CelebrationTest, StartClickedAfterTheClearStillGetsTheFourteenthTickGame) {
    Board b;
    const GameBoard& f = b.form();
    winTopPrize(b);
    b.advance(11000);
    b.click("lblStart"); // its game's decision would come after the fourteenth tick
    EXPECT_EQ(b.store.get("GameStarted"), "2");
    b.advance(3000);
    EXPECT_EQ(b.store.get("GameStarted"), "3");
    EXPECT_FALSE(f.celebrationTimer.enabled());
    expectFreshGame(f);
}

// ---- A person's withdrawal ----

TEST(WithdrawTest, HidesThePrizesAndShowsTheAnswerInTheBlackThemesGreen) {
    Board b({{"Background", "3"}, {"Lifelines", "1"}});
    const GameBoard& f = b.form();
    b.playTo(1, 1);
    b.useLifelines({"poll"});
    ASSERT_TRUE(f.pollPanel.visible());
    const int correct = indexOf(f.correctLetter.caption());
    ASSERT_GE(correct, 0);
    b.click("lblWith");

    for (const Control* c : {&f.forAmount, &f.lockLabel, &f.withdrawLabel, &f.guessLabel, &f.totalCaption,
                             &f.assuredCaption, &f.questionNoCaption, &f.forCaption, &f.pollPanel})
        EXPECT_FALSE(c->visible()) << c->name();
    for (const Control* c : {&f.fiftyFiftyIcon, &f.phoneFriendIcon, &f.audiencePollIcon, &f.exitLabel})
        EXPECT_FALSE(c->enabled()) << c->name();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f.bar(i).picture(), i == correct ? "ImgGreen" : barPicture(3, BarRole::Plain));
    expectPrizeLabels(f, "", "", "", "1000");
    EXPECT_TRUE(f.decisionTimer.enabled()) << "the game goes on";
    EXPECT_FALSE(f.messagePanelOk.visible());

    // The next question writes the prizes again; what the withdrawal hid stays hidden.
    b.runUntil([&] { return f.questionNo.caption() == "3"; });
    expectPrizeLabels(f, "3", "2000", "0", " Rs. 3000/-");
    for (const Control* c : {&f.totalCaption, &f.forCaption, &f.forAmount, &f.withdrawLabel})
        EXPECT_FALSE(c->visible()) << c->name();
}

// ---- Crore picture ----

TEST(CroreTest, GrowsOnTheFirstMoveAndKeepsItsSize) {
    struct Case {
        Screen screen;
        bool preview;
        Bounds grown;
    };
    const Case cases[] = {
        {{1024, 768, 96}, false, {6880, 9620, 1655, 1415}},
        {{1280, 1024, 96}, false, {8600, 12826, 2068, 1886}},
        {{1024, 768, 96}, true, {688, 1202.5, 165.5, 176.875}}, // inside the thumbnail, like the rest
    };
    for (const Case& c : cases) {
        Board b({}, c.preview, c.screen);
        const GameBoard& f = b.form();
        b.move("Image12");
        EXPECT_EQ(f.topPrizePicture.bounds(), c.grown);
        b.move("Image12");
        EXPECT_EQ(f.topPrizePicture.bounds(), c.grown);
    }
}

} // namespace
} // namespace qzr
