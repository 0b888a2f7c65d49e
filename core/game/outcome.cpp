// The lock-in reveal: host lines on fixed ticks, the outcome by question number, the loss ladder, the answer blink.
#include "game/outcome.h"

#include <cstdint>
#include <limits>
#include <string>

#include "autoplay/reveal_styles.h"
#include "board/ladder.h"
#include "board/frm_src.h"
#include "ui/theme.h"

namespace qzr {

namespace {

// The question number as lblQNo shows it, 1 to 15; 0 for any other text (it is empty after a withdrawal).
int shownQuestion(const FrmSrc& f) {
    for (int n = 1; n <= 15; ++n)
        if (f.lblQNo.caption() == std::to_string(n)) return n;
    return 0;
}

// The tick that decides question q: the higher the question, the longer the suspense. 0: no outcome at all.
int outcomeTick(int q) {
    if (q >= 1 && q <= 4) return 1;
    if (q >= 5 && q <= 9) return 3;
    if (q >= 10 && q <= 14) return 6;
    return q == 15 ? 10 : 0;
}

void setPanelVisible(FrmSrc& f, bool on) {
    for (Control* c : f.hostPanel()) c->setVisible(on);
}

void append(FrmSrc& f, const std::string& text) { f.lblCaption.setCaption(f.lblCaption.caption() + text); }

void outcomeEnd(FrmSrc& f) {
    f.Timer3.setEnabled(false);
    f.Timer4.setEnabled(true);
}

// The host's line of a suspense tick: the first replaces the caption, the later ones are appended.
void hostLine(FrmSrc& f, int tick) {
    if (tick == 1) f.lblCaption.setCaption(f.host.hostMsg1);
    else if (tick == 3) append(f, " " + f.host.hostMsg2);
    else append(f, " " + f.host.hostMsg3);
}

void rightOutcome(FrmSrc& f, int tick) {
    if (tick == 10) { // the top question: no words, the prize labels go and "Exit" stops reacting
        setPanelVisible(f, false);
        outcomeEnd(f);
        f.lblExit.setEnabled(false);
        for (Control* c : {&f.lblTotal, &f.lblFor, &f.lblLock, &f.lblWith, &f.lblKya, &f.lblAs, &f.Label2, &f.Label3,
                           &f.Label4, &f.Label5})
            c->setVisible(false);
        return;
    }
    if (tick == 1) f.lblCaption.setCaption(kCorrect);
    else append(f, " " + kCorrect);
    outcomeEnd(f);
    setPanelVisible(f, true);
}

// Once the contestant has answered question q, the host panel is its reveal's: that reveal's OK is all that moves
// the game on, so a person's loss must not take it away.
void wrongOutcome(FrmSrc& f, int q) {
    if (f.game.curLevel <= q) setPanelVisible(f, false);
    outcomeEnd(f);
    incorrectAnswer(f);
}

void revealStep(FrmSrc& f, int tick, int q, bool right) {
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

void lockRevealTick(FrmSrc& f) {
    // The count stops at its top instead of wrapping, so a reveal that can no longer reach an outcome
    // (question 15 decided by the contestant meanwhile, or no question number) never replays its steps.
    if (f.game.lockTicks < std::numeric_limits<int16_t>::max()) ++f.game.lockTicks;
    if (f.game.curLevel > 15) return;
    // Everything is read afresh: the contestant or the next question may have changed it since the lock-in.
    const bool right = f.game.selAns == f.lblCorrect.caption();
    const int tick = f.game.lockTicks;
    if (tick == 1 || tick == 3 || tick == 6 || tick == 10) revealStep(f, tick, shownQuestion(f), right);
}

void incorrectAnswer(FrmSrc& f) {
    for (Control* c : {&f.lblTotal, &f.lblFor, &f.lblLock, &f.lblWith, &f.lblKya, &f.lblAs, &f.lblQNo, &f.Label2,
                       &f.Label3, &f.Label4, &f.Label5})
        c->setVisible(false);
    for (Control* c : f.lifelineIcons()) c->setEnabled(false);
    for (Control& rung : f.Label1) rung.setForeColor(ladder::kLossBase);
    const int n = shownQuestion(f);
    if (n == 0) return; // no rung to name
    if (const int assured = ladder::lossAssuredRung(n); assured >= 0) f.Label1[assured].setForeColor(ladder::kLossAssured);
    f.Label1[n - 1].setForeColor(ladder::kLossRung);
}

void answerBlinkTick(FrmSrc& f) {
    const std::string& correct = f.lblCorrect.caption();
    if (const int c = indexOf(correct); c >= 0) {
        const BarRole other = f.game.selAns == correct ? BarRole::Orange : BarRole::Plain;
        f.bar(c).setPicture(barPicture(kBlackTheme, f.game.flip2 == 0 ? BarRole::Green : other));
    }
    f.game.flip2 = 1 - f.game.flip2;
}

void stopAnswerBlink(FrmSrc& f) { f.Timer4.setEnabled(false); }

} // namespace qzr
