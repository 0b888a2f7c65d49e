// The lock-in reveal: host lines on fixed ticks, the outcome by question number, the loss ladder, the answer blink.
#include "game/outcome.h"

#include <cstdint>
#include <limits>
#include <string>

#include "autoplay/reveal_styles.h"
#include "board/ladder.h"
#include "board/game_board.h"
#include "ui/theme.h"

namespace qzr {

namespace {

// The question number as questionNo shows it, 1 to 15; 0 for any other text (it is empty after a withdrawal).
int shownQuestion(const GameBoard& f) {
    for (int n = 1; n <= 15; ++n)
        if (f.questionNo.caption() == std::to_string(n)) return n;
    return 0;
}

// The tick that decides question q: the higher the question, the longer the suspense. 0: no outcome at all.
int outcomeTick(int q) {
    if (q >= 1 && q <= 4) return 1;
    if (q >= 5 && q <= 9) return 3;
    if (q >= 10 && q <= 14) return 6;
    return q == 15 ? 10 : 0;
}

void setPanelVisible(GameBoard& f, bool on) {
    for (Control* c : f.hostPanel()) c->setVisible(on);
}

void append(GameBoard& f, const std::string& text) { f.hostCaption.setCaption(f.hostCaption.caption() + text); }

void outcomeEnd(GameBoard& f) {
    f.lockInRevealTimer.setEnabled(false);
    f.answerBlinkTimer.setEnabled(true);
}

// The host's line of a suspense tick: the first replaces the caption, the later ones are appended.
void hostLine(GameBoard& f, int tick) {
    if (tick == 1) f.hostCaption.setCaption(f.host.line1);
    else if (tick == 3) append(f, " " + f.host.line2);
    else append(f, " " + f.host.line3);
}

void rightOutcome(GameBoard& f, int tick) {
    if (tick == 10) { // the top question: no words, the prize labels go and "Exit" stops reacting
        setPanelVisible(f, false);
        outcomeEnd(f);
        f.exitLabel.setEnabled(false);
        for (Control* c : {&f.totalAmount, &f.forAmount, &f.lockLabel, &f.withdrawLabel, &f.guessLabel,
                           &f.assuredAmount, &f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption})
            c->setVisible(false);
        return;
    }
    if (tick == 1) f.hostCaption.setCaption(kCorrect);
    else append(f, " " + kCorrect);
    outcomeEnd(f);
    setPanelVisible(f, true);
}

// Once the contestant has answered question q, the host panel is its reveal's: that reveal's OK is all that moves
// the game on, so a person's loss must not take it away.
void wrongOutcome(GameBoard& f, int q) {
    if (f.game.curLevel <= q) setPanelVisible(f, false);
    outcomeEnd(f);
    incorrectAnswer(f);
}

void revealStep(GameBoard& f, int tick, int q, bool right) {
    const int due = outcomeTick(q);
    if (tick == due) {
        if (right) rightOutcome(f, tick);
        else wrongOutcome(f, q);
    } else if (tick == 10) {
        return; // only question 15 has a step at ten seconds
    } else if (due > tick) {
        hostLine(f, tick);
        setPanelVisible(f, true);
    } else if (right) {
        setPanelVisible(f, true); // a question whose outcome has passed, or no question number
    }
}
} // namespace

void lockRevealTick(GameBoard& f) {
    // The count stops at its top instead of wrapping, so a reveal that can no longer reach an outcome
    // (question 15 decided by the contestant meanwhile, or no question number) never replays its steps.
    if (f.game.lockTicks < std::numeric_limits<int16_t>::max()) ++f.game.lockTicks;
    if (f.game.curLevel > 15) return;
    // Everything is read afresh: the contestant or the next question may have changed it since the lock-in.
    const bool right = f.game.chosenLetter == f.correctLetter.caption();
    const int tick = f.game.lockTicks;
    if (tick == 1 || tick == 3 || tick == 6 || tick == 10) revealStep(f, tick, shownQuestion(f), right);
}

void incorrectAnswer(GameBoard& f) {
    for (Control* c : {&f.totalAmount, &f.forAmount, &f.lockLabel, &f.withdrawLabel, &f.guessLabel, &f.assuredAmount,
                       &f.questionNo, &f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption})
        c->setVisible(false);
    for (Control* c : f.lifelineIcons()) c->setEnabled(false);
    for (Control& rung : f.rungs) rung.setForeColor(ladder::kLossBase);
    const int n = shownQuestion(f);
    if (n == 0) return; // no rung to name
    if (const int assured = ladder::lossAssuredRung(n); assured >= 0)
        f.rungs[assured].setForeColor(ladder::kLossAssured);
    f.rungs[n - 1].setForeColor(ladder::kLossRung);
}

void answerBlinkTick(GameBoard& f) {
    const std::string& correct = f.correctLetter.caption();
    if (const int c = indexOf(correct); c >= 0) {
        const BarRole other = f.game.chosenLetter == correct ? BarRole::Orange : BarRole::Plain;
        f.bar(c).setPicture(barPicture(kBlackTheme, f.game.answerBlinkPhase == 0 ? BarRole::Green : other));
    }
    f.game.answerBlinkPhase = 1 - f.game.answerBlinkPhase;
}

void stopAnswerBlink(GameBoard& f) { f.answerBlinkTimer.setEnabled(false); }

} // namespace qzr
