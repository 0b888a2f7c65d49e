// The game's loop in virtual time: new game, automatic OK, next question, game over, celebration, restart,
// a person's withdrawal and the crore picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

constexpr Color kWhite{255, 255, 255};
constexpr Color kOrangeFirst{255, 110, 0}; // FontColor 1: base colour of question 1
constexpr Color kOrangeLater{255, 128, 0}; // FontColor 1: base colour of questions 2 to 15

// A game on screen with the contestant stood aside: these scenarios play its part by hand.
void startQuietGame(Board& b) {
    b.f().Timer8.setEnabled(false);
    newGame(b.f());
    b.f().Timer6.setEnabled(false);
}

// Question n on screen, as the host panel's OK shows it.
void reachQuestion(FrmSrc& f, int n) {
    f.game.curLevel = static_cast<int16_t>(n);
    nextQuestion(f);
    f.Timer6.setEnabled(false);
}

// What the contestant's reveal leaves after a wrong answer at the question on screen.
void contestantAnswersWrong(FrmSrc& f) {
    ++f.game.curLevel;
    f.Label22.setCaption("The answer is incorrect.");
    for (Control* c : {&f.Image14, &f.Label22, &f.Command1}) c->setVisible(true);
}

// What the contestant's reveal leaves after a right answer.
void contestantAnswersRight(FrmSrc& f) {
    ++f.game.curLevel;
    f.lblCaption.setCaption("The answer is correct.");
    for (Control* c : {&f.Image13, &f.lblCaption, &f.Command4}) c->setVisible(true);
}

void expectPrizeLabels(FrmSrc& f, const std::string& qNo, const std::string& total, const std::string& assured,
                       const std::string& forText) {
    EXPECT_EQ(f.lblQNo.caption(), qNo);
    EXPECT_EQ(f.lblTotal.caption(), total);
    EXPECT_EQ(f.lblAs.caption(), assured);
    EXPECT_EQ(f.lblFor.caption(), forText);
}

void expectRungs(FrmSrc& f, int highlighted, Color base, Color highlight) {
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(f.Label1[i].foreColor(), i == highlighted ? highlight : base) << "rung " << i;
}

// The board as every game begins, whoever started it.
void expectFreshGame(FrmSrc& f) {
    EXPECT_FALSE(f.lblStart.visible());
    EXPECT_TRUE(f.lblWith.visible());
    for (Control* c : {&f.Image14, &f.Command1, &f.Label22, &f.lblKya}) EXPECT_FALSE(c->visible()) << c->name();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(f.letter(i).visible());
        EXPECT_TRUE(f.letter(i).enabled());
        EXPECT_TRUE(f.lblAnswer[i].visible());
        EXPECT_TRUE(f.lblAnswer[i].enabled());
        EXPECT_TRUE(f.bar(i).enabled());
        EXPECT_EQ(f.bar(i).picture(), barPicture(f.options.background, BarRole::Plain));
    }
    for (Control* c : {&f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.lblLock, &f.lblTotal, &f.lblQNo, &f.lblAs,
                       &f.lblFor})
        EXPECT_TRUE(c->visible()) << c->name();
    for (Control* c : {&f.lblFor, &f.lblLock, &f.lblKya, &f.lblWith, &f.lblExit}) EXPECT_TRUE(c->enabled()) << c->name();
    for (Control* c : {&f.Image9, &f.Image10, &f.Image11}) EXPECT_TRUE(c->enabled()) << c->name();
    EXPECT_EQ(f.Image9.picture(), freshLifelinePicture(f.options.background, Lifeline::FiftyFifty));
    EXPECT_EQ(f.Image10.picture(), freshLifelinePicture(f.options.background, Lifeline::Phone));
    EXPECT_EQ(f.Image11.picture(), freshLifelinePicture(f.options.background, Lifeline::Audience));
    expectPrizeLabels(f, "1", "0", "0", "1000");
    expectRungs(f, 0, kOrangeFirst, kWhite);
    EXPECT_EQ(f.game.curLevel, 1);
    EXPECT_TRUE(f.game.mayWithdraw);
    EXPECT_FALSE(f.game.hasWithdrawn);
    EXPECT_EQ(f.game.flip2, 0);
    EXPECT_EQ(f.game.blinkOn, 0);
    EXPECT_GE(f.game.drawnNo, 1);
    EXPECT_LE(f.game.drawnNo, 30);
    EXPECT_EQ(f.lblQuestion.caption(), f.bank.cell(Table::Question, 1, f.game.drawnNo));
    EXPECT_EQ(f.game.selAns, f.lblCorrect.caption()) << "a lock-in before any choice answers with the correct letter";
    EXPECT_TRUE(f.Timer6.enabled());
}

// ---- New game ----

TEST(NewGameTest, FirstGameStartsFiveSecondsAfterLoadAndIsCounted) {
    Board b;
    FrmSrc& f = b.f();
    b.advance(4999);
    EXPECT_TRUE(f.lblStart.visible());
    EXPECT_FALSE(f.Timer6.enabled());
    EXPECT_EQ(b.store.get("GameStarted"), "0");
    b.advance(1);
    expectFreshGame(f);
    EXPECT_FALSE(f.Timer8.enabled());
    EXPECT_EQ(f.Timer6.due(), 9000) << "the first decision comes 4 s after question 1";
    EXPECT_EQ(b.store.get("GameStarted"), "1");
    EXPECT_EQ(b.store.get("Launched"), "1");
}

TEST(NewGameTest, GameFromRestartDelayLooksLikeTheFirst) {
    Board b({{"Background", "3"}, {"FontColor", "1"}});
    FrmSrc& f = b.f();
    f.Timer8.setEnabled(false);
    // Leftovers of a game that went to question 9 with every lifeline used and a withdrawal.
    for (int i = 0; i < 4; ++i) {
        f.bar(i).setPicture("ImgGreen");
        f.bar(i).setEnabled(i % 2 == 0);
        f.letter(i).setVisible(i < 2);
        f.lblAnswer[i].setEnabled(false);
    }
    for (Control* icon : {&f.Image9, &f.Image10, &f.Image11}) icon->setEnabled(false);
    f.Image9.setPicture(usedLifelinePicture(f.options.background, Lifeline::FiftyFifty));
    for (Control* c : {&f.Label2, &f.Label5, &f.lblFor, &f.lblLock, &f.lblWith}) c->setVisible(false);
    for (Control* c : {&f.lblExit, &f.lblLock, &f.lblFor}) c->setEnabled(false);
    for (Control& rung : f.Label1) rung.setForeColor({255, 160, 50});
    for (Control* c : {&f.lblTotal, &f.lblAs, &f.lblQNo, &f.lblFor}) c->setCaption("");
    f.Image14.setVisible(true);
    f.Label22.setVisible(true);
    f.game.curLevel = 9;
    f.game.selAns = "B";
    f.game.hasWithdrawn = true;
    f.game.mayWithdraw = false;
    f.game.flip2 = 1;
    f.game.blinkOn = 1;

    f.Timer16.setEnabled(true);
    b.advance(10000);
    expectFreshGame(f);
    EXPECT_FALSE(f.Timer16.enabled());
    EXPECT_EQ(b.store.get("GameCompleted"), "1");
    EXPECT_EQ(b.store.get("GameStarted"), "1");
}

// Panels and timers of the game before belong to their own steps; a new game leaves them as they are.
TEST(NewGameTest, LeavesPanelsAndRunningTimersAlone) {
    Board b;
    FrmSrc& f = b.f();
    for (Control* c : {&f.Image13, &f.lblCaption, &f.Frame1, &f.Frame3}) c->setVisible(true);
    for (Timer* t : {&f.Timer3, &f.Timer4, &f.Timer5, &f.Timer18, &f.Timer12}) t->setEnabled(true);
    newGame(f);
    for (Control* c : {&f.Image13, &f.lblCaption, &f.Frame1, &f.Frame3}) EXPECT_TRUE(c->visible()) << c->name();
    for (Timer* t : {&f.Timer3, &f.Timer5, &f.Timer12}) EXPECT_TRUE(t->enabled()) << t->name();
    EXPECT_FALSE(f.Timer4.enabled()); // the answer blink ends with its game
    EXPECT_FALSE(f.Timer18.enabled()); // a lifeline wait with its question: question 1 gets its own decision
    EXPECT_TRUE(f.Timer6.enabled());
}

// The steps in the order a watcher sees them: counted first, the contestant armed last.
TEST(NewGameTest, StepsRunInOrder) {
    Board b;
    FrmSrc& f = b.f();
    f.lblA.setVisible(false);
    f.lblWith.setVisible(false);
    f.ImgA.setPicture("ImgGreen");
    f.Label2.setVisible(false);
    f.lblFor.setEnabled(false);
    f.Image9.setEnabled(false);
    f.lblTotal.setCaption("x");
    f.Label1[0].setForeColor({1, 2, 3});
    f.lblQuestion.setCaption("x");

    std::vector<std::string> log;
    b.store.onWrite = [&](const std::string& key, const std::string&) { log.push_back("write " + key); };
    f.onChange = [&](const Change& c) {
        if (c.control) log.push_back(c.control->name() + "." + propName(c.prop));
    };
    b.scheduler().onTimerChange = [&](const Timer& t) { log.push_back(t.name()); };
    newGame(f);

    const std::vector<std::string> order = {
        "write GameStarted", "lblAnswer(0).enabled", "lblA.visible",     "lblWith.visible",
        "lblStart.visible",  "ImgA.picture",         "Label2.visible",   "lblFor.enabled",
        "Image9.enabled",    "ImgA.enabled",         "lblTotal.caption", "Label1(0).forecolor",
        "lblQuestion.caption", "Timer6"};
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
        int64_t untilNextGame; // from the automatic OK at 5000 ms
    } cases[] = {{"wrong at 8", 8, false, 10000}, {"question 15 won", 15, true, 14000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        FrmSrc& f = b.f();
        startQuietGame(b);
        reachQuestion(f, c.question);
        useFiftyFifty(f);
        int hidden = 0;
        for (const Control& answer : f.lblAnswer) hidden += answer.visible() ? 0 : 1;
        ASSERT_EQ(hidden, 2);
        if (c.right) contestantAnswersRight(f);
        else contestantAnswersWrong(f);
        b.advance(5000 + c.untilNextGame);
        expectFreshGame(f);
    }
}

TEST(NewGameTest, StartClickedBeforeTheDelayStartsTwoGames) {
    Board b;
    FrmSrc& f = b.f();
    b.advance(2000);
    b.click("lblStart");
    EXPECT_EQ(b.store.get("GameStarted"), "1");
    EXPECT_FALSE(f.lblStart.visible());
    b.advance(3000);
    EXPECT_EQ(b.store.get("GameStarted"), "2");
    EXPECT_FALSE(f.Timer8.enabled());
    expectFreshGame(f);
}

TEST(NewGameTest, PreviewPlaysButCountsOnlyCompletedGames) {
    Board b({}, true);
    FrmSrc& f = b.f();
    b.advance(5000);
    expectFreshGame(f);
    EXPECT_FALSE(b.store.has("GameStarted"));
    EXPECT_FALSE(b.store.has("Launched"));
    f.Timer6.setEnabled(false);
    contestantAnswersWrong(f);
    b.advance(5000);  // automatic OK
    b.advance(10000); // restart delay
    EXPECT_EQ(b.store.get("GameCompleted"), "1");
    EXPECT_FALSE(b.store.has("GameStarted"));
    expectFreshGame(f);
}

TEST(NewGameTest, CountersAfterOneFullScreenGame) {
    Board b;
    FrmSrc& f = b.f();
    b.advance(5000);
    f.Timer6.setEnabled(false);
    reachQuestion(f, 3);
    contestantAnswersWrong(f);
    b.advance(5000);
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
        Board b;
        FrmSrc& f = b.f();
        startQuietGame(b);
        reachQuestion(f, 4);
        f.game.curLevel = 5; // the contestant has chosen at question 4
        for (Control* p : {&f.Image13, &f.lblCaption, &f.Command4}) p->setVisible(c.hostOk);
        for (Control* p : {&f.Image14, &f.Label22, &f.Command1}) p->setVisible(c.messageOk);
        f.Label22.setCaption("The answer is incorrect.");
        b.advance(5000);
        EXPECT_FALSE(f.Command4.visible());
        EXPECT_EQ(f.lblQNo.caption(), c.nextQuestion ? "5" : "4");
        EXPECT_EQ(f.Timer6.enabled(), c.nextQuestion);
        const bool announced = f.Label22.caption().rfind("You have won ", 0) == 0;
        EXPECT_EQ(announced, c.gameOver);
        EXPECT_EQ(f.Timer16.enabled(), c.gameOver);
        if (c.hostOk || c.messageOk) {
            EXPECT_FALSE(f.Command1.visible()) << "the pressed panel's button goes";
            EXPECT_EQ(f.Label22.visible(), c.gameOver);
            EXPECT_EQ(f.Image14.visible(), c.gameOver);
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
            Board b;
            FrmSrc& f = b.f();
            startQuietGame(b);
            b.advance(c.shown);
            right ? contestantAnswersRight(f) : contestantAnswersWrong(f);
            const Control& ok = right ? f.Command4 : f.Command1;
            b.advance(c.pressed - 1 - b.now());
            EXPECT_TRUE(ok.visible());
            b.advance(1);
            EXPECT_FALSE(ok.visible());
            if (right) { EXPECT_EQ(f.lblQNo.caption(), "2"); }
            else { EXPECT_TRUE(f.Timer16.enabled()); }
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
        {2, "1000", "0", " Rs. 2000/-"},        {5, "5000", "0", " Rs. 10000/-"},
        {6, "10000", "10000", " Rs. 20000/-"},  {11, "320000", "320000", " Rs. 640000/-"},
        {15, "5000000", "320000", " Rs. 10000000/-"},
    };
    for (const NextCase& c : cases) {
        SCOPED_TRACE(c.n);
        Board b;
        FrmSrc& f = b.f();
        startQuietGame(b);
        // The question before: fifty-fifty removed B and D, the poll and the friend are on screen.
        for (int i : {1, 3}) {
            f.letter(i).setVisible(false);
            f.bar(i).setEnabled(false);
        }
        f.lblAnswer[2].setEnabled(false);
        f.lblQuestion.setEnabled(false);
        paintBar(f, 0, BarRole::Yellow);
        for (Control* p : {&f.Frame1, &f.Frame3}) p->setVisible(true);
        f.Timer2.setEnabled(true);
        f.game.mayWithdraw = false;
        f.game.curLevel = static_cast<int16_t>(c.n - 1);
        contestantAnswersRight(f);
        b.click("Command4");

        expectPrizeLabels(f, std::to_string(c.n), c.total, c.assured, c.forText);
        expectRungs(f, c.n - 1, kOrangeLater, kWhite);
        EXPECT_EQ(f.lblQuestion.caption(), f.bank.cell(Table::Question, c.n, f.game.drawnNo));
        EXPECT_EQ(f.lblCorrect.caption(), f.bank.cell(Table::CorrectAns, c.n, f.game.drawnNo));
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(f.letter(i).visible());
            EXPECT_TRUE(f.letter(i).enabled());
            EXPECT_TRUE(f.lblAnswer[i].enabled());
            EXPECT_TRUE(f.bar(i).enabled());
            EXPECT_EQ(f.bar(i).picture(), barPicture(f.options.background, BarRole::Plain));
        }
        for (Control* p : {&f.Frame1, &f.Frame3, &f.Image13, &f.lblCaption, &f.Command4})
            EXPECT_FALSE(p->visible()) << p->name();
        EXPECT_TRUE(f.lblQuestion.enabled());
        EXPECT_TRUE(f.game.mayWithdraw);
        EXPECT_FALSE(f.Timer2.enabled());
        EXPECT_TRUE(f.Timer6.enabled());
    }
}

// A person's right lock-in at question 1 before the contestant chose: the same question comes again.
TEST(NextQuestionTest, AtLevelOneShowsTheSameQuestionAndPrizes) {
    Board b({{"FontColor", "2"}});
    FrmSrc& f = b.f();
    startQuietGame(b);
    const int drawn = f.game.drawnNo;
    const std::string question = f.lblQuestion.caption();
    b.random.push({0.99});
    nextQuestion(f);
    EXPECT_EQ(f.game.drawnNo, drawn);
    EXPECT_EQ(f.lblQuestion.caption(), question);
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
        {1, false, "0"},      {5, false, "0"},       {6, false, "10000"}, {10, false, "10000"},
        {11, false, "320000"}, {15, false, "320000"}, {8, false, "10000"}, {8, true, "40000"},
        {6, true, "10000"},   {2, true, "1000"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + (c.withdrawn ? " withdrawn" : " wrong"));
        Board b;
        FrmSrc& f = b.f();
        startQuietGame(b);
        if (c.question > 1) reachQuestion(f, c.question);
        if (c.withdrawn) {
            f.game.hasWithdrawn = true;
            for (Control* p : {&f.Image14, &f.Label22, &f.Command1}) p->setVisible(true);
        } else {
            contestantAnswersWrong(f);
        }
        // Just before the automatic OK: panels up and every timer the game over must stop running.
        b.advance(4999);
        for (Control* p : {&f.Frame1, &f.Frame3}) p->setVisible(true);
        for (Timer* t : {&f.Timer6, &f.Timer12, &f.Timer2, &f.Timer13, &f.Timer18}) t->setEnabled(true);
        b.advance(1);
        EXPECT_EQ(f.Label22.caption(), std::string("You have won ") + c.amount + " .... Thanks for playing !!!");
        EXPECT_TRUE(f.Label22.visible());
        EXPECT_TRUE(f.Image14.visible());
        EXPECT_FALSE(f.Command1.visible());
        EXPECT_FALSE(f.Frame1.visible());
        EXPECT_FALSE(f.Frame3.visible());
        for (Timer* t : {&f.Timer6, &f.Timer12, &f.Timer2, &f.Timer13}) EXPECT_FALSE(t->enabled()) << t->name();
        EXPECT_TRUE(f.Timer18.enabled()) << "the lifeline wait runs on";
        EXPECT_TRUE(f.Timer16.enabled());
        f.Timer18.setEnabled(false);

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
        FrmSrc& f = b.f();
        startQuietGame(b);
        if (c.question > 1) reachQuestion(f, c.question);
        b.click("lblWith");
        ASSERT_EQ(f.lblTotal.caption(), "");
        ASSERT_EQ(f.lblAs.caption(), "");
        if (c.withdrawn) {
            f.game.hasWithdrawn = true;
            for (Control* p : {&f.Image14, &f.Label22, &f.Command1}) p->setVisible(true);
        } else {
            contestantAnswersWrong(f);
        }
        b.click("Command1");
        EXPECT_EQ(f.Label22.caption(), std::string("You have won ") + c.amount + " .... Thanks for playing !!!");
    }
}

// A person's click leaves the button up; the automatic OK presses it again and the restart keeps its time.
TEST(GameOverTest, PersonsClickLeavesTheButtonForTheAutomaticOk) {
    Board b;
    FrmSrc& f = b.f();
    startQuietGame(b);
    reachQuestion(f, 7);
    contestantAnswersWrong(f);
    b.advance(1000);
    b.click("Command1");
    const std::string text = "You have won 10000 .... Thanks for playing !!!";
    EXPECT_EQ(f.Label22.caption(), text);
    EXPECT_TRUE(f.Command1.visible());
    EXPECT_EQ(f.Timer16.due(), 11000);
    b.advance(4000);
    EXPECT_FALSE(f.Command1.visible());
    EXPECT_EQ(f.Label22.caption(), text);
    EXPECT_EQ(f.Timer16.due(), 11000);
    b.advance(6000);
    expectFreshGame(f);
}

// ---- Celebration ----

// Question 15 answered right and its OK pressed by the automatic OK at 5000 ms.
void winTopPrize(Board& b) {
    FrmSrc& f = b.f();
    startQuietGame(b);
    reachQuestion(f, 15);
    contestantAnswersRight(f);
    b.advance(5000);
}

TEST(CelebrationTest, TopPrizeLabelsThenFourteenSecondsThenANewGame) {
    Board b;
    FrmSrc& f = b.f();
    winTopPrize(b);
    // No question is drawn for a sixteenth level: question 15 stays on screen.
    EXPECT_EQ(f.lblQNo.caption(), "15");
    EXPECT_EQ(f.lblQuestion.caption(), f.bank.cell(Table::Question, 15, f.game.drawnNo));
    EXPECT_FALSE(f.lblQuestion.caption().empty());
    EXPECT_EQ(f.lblTotal.caption(), "10000000");
    EXPECT_EQ(f.lblAs.caption(), "10000000");
    EXPECT_EQ(f.lblFor.caption(), " Rs. 10000000/-");
    for (Control* c : {&f.lblFor, &f.lblLock, &f.lblWith, &f.lblKya, &f.Command4}) EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(f.Timer15.enabled());
    EXPECT_FALSE(f.Timer6.enabled());

    const char* words[6] = {"Con", "Congra", "Congratul", "Congratulati", "Congratulations", "Congratulations !!!"};
    for (int t = 0; t <= 8; ++t) {
        b.advance(1000);
        SCOPED_TRACE(t);
        EXPECT_EQ(f.Label26.caption(), words[std::min(t, 5)]);
        EXPECT_TRUE(f.Label26.visible());
        EXPECT_EQ(f.Image16.picture(), indexed("Image15", t));
        EXPECT_TRUE(f.Image16.visible());
        EXPECT_EQ(f.game.celebTick, t + 1);
    }
    EXPECT_EQ(b.store.get("GameCompleted"), "0");

    b.advance(1000); // tenth tick: counted, board cleared, "Start" offered
    EXPECT_EQ(b.store.get("GameCompleted"), "1");
    EXPECT_EQ(f.Image16.picture(), "Image15(9)");
    for (Control* c : {&f.Image16, &f.Label26, &f.lblWith, &f.lblLock, &f.Label2, &f.Label3, &f.Label4, &f.Label5,
                       &f.lblFor, &f.lblQNo, &f.lblTotal, &f.lblAs, &f.Frame1})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(f.lblStart.visible());
    EXPECT_TRUE(f.lblExit.visible());
    EXPECT_EQ(f.lblQuestion.caption(), "");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.lblAnswer[i].caption(), "");
        EXPECT_FALSE(f.letter(i).enabled());
        EXPECT_EQ(f.bar(i).picture(), barPicture(f.options.background, BarRole::Plain));
    }
    expectRungs(f, -1, kOrangeFirst, kOrangeFirst);
    for (Control* c : {&f.Image9, &f.Image10, &f.Image11}) EXPECT_TRUE(c->enabled()) << c->name();

    b.advance(3000);
    EXPECT_TRUE(f.lblStart.visible());
    EXPECT_EQ(b.store.get("GameStarted"), "1");
    b.advance(1000); // fourteenth tick
    EXPECT_FALSE(f.Timer15.enabled());
    EXPECT_EQ(f.game.celebTick, 0);
    EXPECT_EQ(b.store.get("GameStarted"), "2");
    expectFreshGame(f);
}

// A lock-in's answer blink at question 15 ends with that question, so the celebration and the cleared board
// that follows it show no blinking bar.
TEST(CelebrationTest, TopPrizeEndsTheAnswerBlinkOfQuestionFifteen) {
    Board b;
    FrmSrc& f = b.f();
    startQuietGame(b);
    reachQuestion(f, 15);
    f.Timer4.setEnabled(true); // a person's lock-in at question 15 has shown its outcome
    contestantAnswersRight(f);
    b.advance(5000);
    EXPECT_TRUE(f.Timer15.enabled());
    EXPECT_FALSE(f.Timer4.enabled());
    b.advance(10000);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.bar(i).picture(), barPicture(f.options.background, BarRole::Plain)) << i;
}

// The friend's sentence about question 15 does not stay on into the next game's question 1.
TEST(CelebrationTest, ClearedBoardHidesTheFriendPanelOfQuestionFifteen) {
    Board b;
    FrmSrc& f = b.f();
    startQuietGame(b);
    reachQuestion(f, 15);
    f.Frame3.setVisible(true); // phone a friend used at question 15
    contestantAnswersRight(f);
    b.advance(5000 + 9000);
    EXPECT_TRUE(f.Frame3.visible()) << "it stays through the pictures";
    b.advance(1000);
    EXPECT_FALSE(f.Frame3.visible());
}

TEST(CelebrationTest, HostOkDuringTheCelebrationOnlyAllowsWithdrawing) {
    Board b;
    FrmSrc& f = b.f();
    winTopPrize(b);
    b.advance(3000);
    const std::string board = f.Label26.caption() + f.lblQuestion.caption() + f.lblQNo.caption();
    f.game.mayWithdraw = false;
    nextQuestion(f);
    EXPECT_TRUE(f.game.mayWithdraw);
    EXPECT_EQ(f.Label26.caption() + f.lblQuestion.caption() + f.lblQNo.caption(), board);
    EXPECT_FALSE(f.Timer6.enabled());
    EXPECT_TRUE(f.Timer15.enabled());
}

TEST(CelebrationTest, StartClickedAfterTheClearStillGetsTheFourteenthTickGame) {
    Board b;
    FrmSrc& f = b.f();
    winTopPrize(b);
    b.advance(11000);
    b.click("lblStart");
    EXPECT_EQ(b.store.get("GameStarted"), "2");
    f.Timer6.setEnabled(false);
    b.advance(3000);
    EXPECT_EQ(b.store.get("GameStarted"), "3");
    EXPECT_FALSE(f.Timer15.enabled());
    expectFreshGame(f);
}

// ---- A person's withdrawal ----

TEST(WithdrawTest, HidesThePrizesAndShowsTheAnswerInTheBlackThemesGreen) {
    Board b({{"Background", "3"}});
    FrmSrc& f = b.f();
    b.advance(5000);
    f.Frame1.setVisible(true);
    const int correct = indexOf(f.lblCorrect.caption());
    ASSERT_GE(correct, 0);
    b.click("lblWith");

    for (Control* c : {&f.lblFor, &f.lblLock, &f.lblWith, &f.lblKya, &f.Label2, &f.Label3, &f.Label4, &f.Label5,
                       &f.Frame1})
        EXPECT_FALSE(c->visible()) << c->name();
    for (Control* c : {&f.Image9, &f.Image10, &f.Image11, &f.lblExit}) EXPECT_FALSE(c->enabled()) << c->name();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f.bar(i).picture(), i == correct ? "ImgGreen" : barPicture(3, BarRole::Plain));
    expectPrizeLabels(f, "", "", "", "1000");
    EXPECT_TRUE(f.Timer6.enabled()) << "the game goes on";
    EXPECT_FALSE(f.Command1.visible());

    // The next question writes the prizes again; what the withdrawal hid stays hidden.
    f.Timer6.setEnabled(false);
    reachQuestion(f, 3);
    expectPrizeLabels(f, "3", "2000", "0", " Rs. 3000/-");
    for (Control* c : {&f.Label2, &f.Label5, &f.lblFor, &f.lblWith}) EXPECT_FALSE(c->visible()) << c->name();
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
        FrmSrc& f = b.f();
        b.move("Image12");
        EXPECT_EQ(f.Image12.bounds(), c.grown);
        b.move("Image12");
        EXPECT_EQ(f.Image12.bounds(), c.grown);
    }
}

} // namespace
} // namespace qzr
