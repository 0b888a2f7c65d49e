// The reveal of the contestant's answer in the three game types: Fast, Blinking and show-like.
#include "autoplay/reveal_styles.h"

#include <initializer_list>
#include <string>

#include "autoplay/decision.h"
#include "board/frm_src.h"
#include "ui/theme.h"

namespace qzr {

namespace {

const std::string kIncorrect = "The answer is incorrect.";

// A lifeline call leaves autoRoll in the lifeline band: nothing has been chosen to reveal yet.
bool letterChosen(const FrmSrc& f) { return f.contestant.autoRoll < kLifelineBand; }
bool chosenRight(const FrmSrc& f) { return f.game.selAns == f.lblCorrect.caption(); }

void paintIfLetter(FrmSrc& f, const std::string& letter, BarRole role) {
    const int i = indexOf(letter);
    if (i >= 0) paintBar(f, i, role);
}

void paintCorrectGreen(FrmSrc& f) { paintIfLetter(f, f.lblCorrect.caption(), BarRole::Green); }

void showCaption(FrmSrc& f, const std::string& text) {
    f.lblCaption.setCaption(text);
    f.lblCaption.setVisible(true);
    f.Image13.setVisible(true);
}

void hideHostPanel(FrmSrc& f) {
    f.Command4.setVisible(false);
    f.lblCaption.setVisible(false);
    f.Image13.setVisible(false);
}

// The message panel's "incorrect" text and picture, without its OK (shown a tick later in some bands).
void showIncorrectText(FrmSrc& f) {
    f.lblCaption.setVisible(false);
    f.Image13.setVisible(false);
    f.Label22.setCaption(kIncorrect);
    f.Label22.setVisible(true);
    f.Image14.setVisible(true);
    paintCorrectGreen(f);
}

void finishRight(FrmSrc& f) {
    f.lblCaption.setVisible(true);
    f.Image13.setVisible(true);
    f.Command4.setVisible(true);
    f.game.zxcv = 0;
    f.Timer13.setEnabled(false);
}

std::string joined(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
}

// Blinking bars: the chosen bar S and the correct bar C at tick k in phase p.
void blinkBars(FrmSrc& f, int k, int p) {
    const int s = indexOf(f.game.selAns);
    const bool late = k > 3; // from the fifth tick the bars show the result
    if (chosenRight(f)) {
        for (int i = 0; i < 4; ++i) {
            BarRole role = BarRole::Plain;
            if (i == s && p == 1) role = late ? BarRole::Green : BarRole::Yellow;
            paintBar(f, i, role);
        }
        return;
    }
    if (s >= 0) paintBar(f, s, p == 0 ? BarRole::Plain : late ? BarRole::Orange : BarRole::Yellow);
    if (late) paintCorrectGreen(f);
}

void blinkMessages(FrmSrc& f, int k) {
    const bool right = chosenRight(f);
    if (right && k > 3) {
        showRight(f, kCorrect);
        if (f.game.curLevel >= 16) { // the top question: the exit label is offered, the stake disappears
            f.lblExit.setEnabled(true);
            f.lblFor.setVisible(false);
        }
    }
    if (k > 6) {
        if (right) {
            showRight(f, kCorrect);
        } else {
            f.Label22.setCaption(kIncorrect);
            f.Image14.setVisible(true);
            f.Label22.setVisible(true);
            f.Command1.setVisible(true);
            hideHostPanel(f);
        }
        f.Timer2.setEnabled(false);
    }
}

// Questions 1 to 4: the result at the first tick, no host lines.
void showEarly(FrmSrc& f) {
    f.game.zxcv = 0;
    if (chosenRight(f)) {
        showCaption(f, kCorrect);
        f.Command4.setVisible(true);
    } else {
        showWrong(f);
        hideHostPanel(f);
    }
    f.Timer13.setEnabled(false);
}

// Questions 5 to 9: one host line. A wrong reveal is over at the second tick; its timer idles until the game ends.
void showBand5(FrmSrc& f, int n, bool right) {
    if (n == 1) {
        showCaption(f, f.host.hostMsg1);
    } else if (n == 2) {
        if (right) {
            showCaption(f, f.host.hostMsg1 + " " + kCorrect);
        } else {
            showWrong(f);
            hideHostPanel(f);
        }
    } else if (n == 3 && right) {
        finishRight(f);
    }
}

// Questions 10 to 14: two host lines.
void showBand10(FrmSrc& f, int n, bool right) {
    if (!right) f.Command4.setVisible(false);
    if (n == 1) {
        showCaption(f, f.host.hostMsg1);
    } else if (n == 2) {
        showCaption(f, joined({f.host.hostMsg1, f.host.hostMsg2}));
    } else if (n == 3) {
        if (right) showCaption(f, joined({f.host.hostMsg1, f.host.hostMsg2, kCorrect}));
        else showIncorrectText(f);
    } else if (n == 4) {
        if (right) {
            finishRight(f);
        } else {
            f.Command1.setVisible(true);
            f.game.zxcv = 0;
            f.Timer13.setEnabled(false);
        }
    }
}

// Question 15: three host lines.
void showBand15(FrmSrc& f, int n, bool right) {
    if (n == 1) {
        showCaption(f, f.host.hostMsg1);
    } else if (n == 2) {
        showCaption(f, joined({f.host.hostMsg1, f.host.hostMsg2}));
    } else if (n == 3) {
        showCaption(f, joined({f.host.hostMsg1, f.host.hostMsg2, f.host.hostMsg3}));
    } else if (n == 4) {
        if (right) {
            showCaption(f, joined({f.host.hostMsg1, f.host.hostMsg2, f.host.hostMsg3, kCorrect}));
        } else {
            showIncorrectText(f);
            f.Command1.setVisible(true);
            f.game.zxcv = 0;
            f.Timer13.setEnabled(false);
        }
    } else if (n == 5 && right) {
        finishRight(f);
    }
}

} // namespace

void showRight(FrmSrc& f, const std::string& text) {
    f.lblCaption.setCaption(text);
    f.Image13.setVisible(true);
    f.lblCaption.setVisible(true);
    f.Command4.setVisible(true);
}

void showWrong(FrmSrc& f) {
    f.Label22.setCaption(kIncorrect);
    f.Image14.setVisible(true);
    f.Label22.setVisible(true);
    f.Command1.setVisible(true);
    paintCorrectGreen(f);
}

void fastRevealTick(FrmSrc& f) {
    if (!letterChosen(f)) return; // nothing to reveal after a lifeline call
    if (chosenRight(f)) showRight(f, kCorrect);
    else showWrong(f);
    f.Timer12.setEnabled(false);
}

void blinkRevealTick(FrmSrc& f) {
    const int k = f.game.blinkCount, p = f.game.blinkOn;
    blinkBars(f, k, p);
    blinkMessages(f, k);
    f.game.blinkOn = 1 - p;
    ++f.game.blinkCount;
}

void showRevealTick(FrmSrc& f) {
    // A reveal that is over idles until the game ends; the question after a person's OK may call a lifeline first.
    if (!letterChosen(f)) return;
    const int n = ++f.game.zxcv;
    const int question = f.game.curLevel - 1; // curLevel was raised by the choice
    if (question <= 4) {
        showEarly(f);
        return;
    }
    // The tick that announces the result settles it: a person may click another answer afterwards, and the ticks
    // that follow must still end the way the announcement went, or no OK would ever come.
    const int resultTick = question <= 9 ? 2 : question <= 14 ? 3 : 4;
    if (n <= resultTick) f.game.judgedRight = chosenRight(f);
    const bool right = f.game.judgedRight;
    if (question <= 9) showBand5(f, n, right);
    else if (question <= 14) showBand10(f, n, right);
    else showBand15(f, n, right);
}

} // namespace qzr
