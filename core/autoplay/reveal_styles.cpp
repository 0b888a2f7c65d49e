// The reveal of the contestant's answer in the three game types: Fast, Blinking and show-like.
#include "autoplay/reveal_styles.h"

#include <initializer_list>
#include <string>

#include "autoplay/decision.h"
#include "board/game_board.h"
#include "ui/message_panel.h"
#include "ui/theme.h"

namespace qzr {

namespace {

const std::string kIncorrect = "The answer is incorrect.";

// A lifeline call leaves autoRoll in the lifeline band: nothing has been chosen to reveal yet.
bool letterChosen(const GameBoard& f) { return f.contestant.autoRoll < kLifelineBand; }
bool chosenRight(const GameBoard& f) { return f.game.chosenLetter == f.correctLetter.caption(); }

void paintIfLetter(GameBoard& f, const std::string& letter, BarRole role) {
    const int i = indexOf(letter);
    if (i >= 0) paintBar(f, i, role);
}

void paintCorrectGreen(GameBoard& f) { paintIfLetter(f, f.correctLetter.caption(), BarRole::Green); }

void showCaption(GameBoard& f, const std::string& text) {
    f.hostCaption.setCaption(text);
    f.hostCaption.setVisible(true);
    f.hostPanelPicture.setVisible(true);
}

void hideHostPanel(GameBoard& f) {
    f.hostPanelOk.setVisible(false);
    f.hostCaption.setVisible(false);
    f.hostPanelPicture.setVisible(false);
}

// The message panel's "incorrect" text and picture, without its OK (shown a tick later in some bands).
void showIncorrectText(GameBoard& f) {
    f.hostCaption.setVisible(false);
    f.hostPanelPicture.setVisible(false);
    showMessageBeforeItsOk(f, kIncorrect);
    paintCorrectGreen(f);
}

void finishRight(GameBoard& f) {
    f.hostCaption.setVisible(true);
    f.hostPanelPicture.setVisible(true);
    f.hostPanelOk.setVisible(true);
    f.game.revealStep = 0;
    f.showRevealTimer.setEnabled(false);
}

std::string joined(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
}

// Blinking bars: the chosen bar S and the correct bar C at tick k in phase p.
void blinkBars(GameBoard& f, int k, int p) {
    const int s = indexOf(f.game.chosenLetter);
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

void blinkMessages(GameBoard& f, int k) {
    const bool right = chosenRight(f);
    if (right && k > 3) {
        showRight(f, kCorrect);
        if (f.game.curLevel >= 16) { // the top question: the exit label is offered, the stake disappears
            f.exitLabel.setEnabled(true);
            f.forAmount.setVisible(false);
        }
    }
    if (k > 6) {
        if (right) {
            showRight(f, kCorrect);
        } else {
            showMessagePanel(f, kIncorrect);
            hideHostPanel(f);
        }
        f.blinkingRevealTimer.setEnabled(false);
    }
}

// Questions 1 to 4: the result at the first tick, no host lines.
void showEarly(GameBoard& f) {
    f.game.revealStep = 0;
    if (chosenRight(f)) {
        showCaption(f, kCorrect);
        f.hostPanelOk.setVisible(true);
    } else {
        showWrong(f);
        hideHostPanel(f);
    }
    f.showRevealTimer.setEnabled(false);
}

// Questions 5 to 9: one host line. A wrong reveal is over at the second tick; its timer idles until the game ends.
void showBand5(GameBoard& f, int n, bool right) {
    if (n == 1) {
        showCaption(f, f.host.line1);
    } else if (n == 2) {
        if (right) {
            showCaption(f, f.host.line1 + " " + kCorrect);
        } else {
            showWrong(f);
            hideHostPanel(f);
        }
    } else if (n == 3 && right) {
        finishRight(f);
    }
}

// Questions 10 to 14: two host lines.
void showBand10(GameBoard& f, int n, bool right) {
    if (!right) f.hostPanelOk.setVisible(false);
    if (n == 1) {
        showCaption(f, f.host.line1);
    } else if (n == 2) {
        showCaption(f, joined({f.host.line1, f.host.line2}));
    } else if (n == 3) {
        if (right) showCaption(f, joined({f.host.line1, f.host.line2, kCorrect}));
        else showIncorrectText(f);
    } else if (n == 4) {
        if (right) {
            finishRight(f);
        } else {
            showMessageOk(f);
            f.game.revealStep = 0;
            f.showRevealTimer.setEnabled(false);
        }
    }
}

// Question 15: three host lines.
void showBand15(GameBoard& f, int n, bool right) {
    if (n == 1) {
        showCaption(f, f.host.line1);
    } else if (n == 2) {
        showCaption(f, joined({f.host.line1, f.host.line2}));
    } else if (n == 3) {
        showCaption(f, joined({f.host.line1, f.host.line2, f.host.line3}));
    } else if (n == 4) {
        if (right) {
            showCaption(f, joined({f.host.line1, f.host.line2, f.host.line3, kCorrect}));
        } else {
            showIncorrectText(f);
            showMessageOk(f);
            f.game.revealStep = 0;
            f.showRevealTimer.setEnabled(false);
        }
    } else if (n == 5 && right) {
        finishRight(f);
    }
}

} // namespace

void showRight(GameBoard& f, const std::string& text) {
    f.hostCaption.setCaption(text);
    f.hostPanelPicture.setVisible(true);
    f.hostCaption.setVisible(true);
    f.hostPanelOk.setVisible(true);
}

void showWrong(GameBoard& f) {
    showMessagePanel(f, kIncorrect);
    paintCorrectGreen(f);
}

void fastRevealTick(GameBoard& f) {
    if (!letterChosen(f)) return; // nothing to reveal after a lifeline call
    if (chosenRight(f)) showRight(f, kCorrect);
    else showWrong(f);
    f.fastRevealTimer.setEnabled(false);
}

void blinkRevealTick(GameBoard& f) {
    const int k = f.game.blinkCount, p = f.game.blinkOn;
    blinkBars(f, k, p);
    blinkMessages(f, k);
    f.game.blinkOn = 1 - p;
    ++f.game.blinkCount;
}

void showRevealTick(GameBoard& f) {
    // A reveal that is over idles until the game ends; the question after a person's OK may call a lifeline first.
    if (!letterChosen(f)) return;
    const int n = ++f.game.revealStep;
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
