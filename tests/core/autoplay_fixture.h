// A game screen in virtual time with scripted random values, set up with one question for the contestant.
#pragma once
#include <string>

#include "board_under_test.h"
#include "fixture.h"
#include "board/game_board.h"
#include "ui/theme.h"

namespace qzr::autoplay_test {

enum GameType { Fast = 1, Blinking = 2, ShowLike = 3 };

// One loaded game screen with its own scheduler (a scheduler keeps its timers for life, so each case of a table
// builds a fresh stage), played through to the question a case needs.
struct Stage : test::Board {
    explicit Stage(int option, bool lifelines = true)
        : Board({{"Option", std::to_string(option)}, {"Lifelines", lifelines ? "1" : "2"}}), f(form()) {}

    const GameBoard& f;
    int64_t shownAt = 0;

    // Question `level` on screen with the correct letter, all letters offered, all lifelines available, plain
    // bars, no panel; the contestant's decision comes at runTo(4000).
    void showQuestion(int level, const std::string& correct) {
        playTo(level, correct);
        shownAt = now();
    }
    // A person uses every lifeline of the question on screen.
    void useUpLifelines() { useLifelines({"50", "phone", "poll"}); }

    // The random value that makes the withdrawal roll come out as `w` (1..100).
    static double withdrawal(int w) { return (w - 0.5) / 100; }

    // Time from the moment the question appeared.
    void runTo(int64_t ms) { game->advanceTo(shownAt + ms); }
    int64_t sinceShown() const { return now() - shownAt; }

    std::string picture(BarRole role) const { return barPicture(f.options.background, role); }
    const std::string& barOf(const std::string& letter) const { return f.bar(indexOf(letter)).picture(); }
};

// A board of its own set by writing it, for the scenarios that need a state play does not reach by itself. The start
// delay and the automatic OK are stopped, so only the contestant's own timers drive the screen.
struct HandBuiltStage : test::BoardUnderTest {
    explicit HandBuiltStage(int option, bool lifelines = true)
        : BoardUnderTest({{"Option", std::to_string(option)}, {"Lifelines", lifelines ? "1" : "2"}}) {
        f.startDelayTimer.setEnabled(false);
        f.autoOkTimer.setEnabled(false);
    }

    // Question `level` on screen with the correct letter, all letters offered, all lifelines available,
    // plain bars, no panel, and the decision timer armed now (the decision comes 4 s later).
    void showQuestion(int level, const std::string& correct) {
        f.game.curLevel = static_cast<int16_t>(level);
        f.questionNo.setCaption(std::to_string(level));
        f.correctLetter.setCaption(correct);
        for (int i = 0; i < 4; ++i) {
            f.letter(i).setVisible(true);
            f.letter(i).setEnabled(true);
            f.answerTexts[i].setVisible(true);
            f.answerTexts[i].setEnabled(true);
            f.bar(i).setEnabled(true);
        }
        resetAnswerBars(f);
        for (Control* icon : f.lifelineIcons()) icon->setEnabled(true);
        for (Control* c : {&f.hostPanelPicture, &f.hostCaption, &f.hostPanelOk, &f.messagePanelPicture, &f.messageText,
                           &f.messagePanelOk})
            c->setVisible(false);
        f.game.mayWithdraw = true;
        f.game.hasWithdrawn = false;
        f.decisionTimer.setEnabled(true);
    }
    void useUpLifelines() {
        for (Control* icon : f.lifelineIcons()) icon->setEnabled(false);
    }

    // The random value that makes the withdrawal roll come out as `w` (1..100).
    static double withdrawal(int w) { return (w - 0.5) / 100; }

    void runTo(int64_t ms) { advanceTo(ms); }

    std::string picture(BarRole role) const { return barPicture(f.options.background, role); }
    const std::string& barOf(const std::string& letter) { return f.bar(indexOf(letter)).picture(); }
};

} // namespace qzr::autoplay_test
