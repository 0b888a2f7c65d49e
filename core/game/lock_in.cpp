// A person's choice and lock-in: the chosen letter, its bar, the lock label's colour cycle and the frozen board.
#include "game/lock_in.h"

#include "autoplay/commentary.h"
#include "board/frm_src.h"
#include "ui/theme.h"

namespace qzr {

namespace {
int channel(FrmSrc& f) { return randomIndex(f.svc.random, 255); }

// Only the chosen answer keeps its controls; the other three cannot be clicked until the next question.
void freezeBoardOn(FrmSrc& f, int chosen) {
    f.Frame1.setVisible(false);
    for (int i = 0; i < 4; ++i) {
        if (i == chosen) continue;
        f.bar(i).setEnabled(false);
        f.lblAnswer[i].setEnabled(false);
        f.letter(i).setEnabled(false);
    }
    for (Control* c : {&f.lblLock, &f.lblKya, &f.lblWith, &f.lblExit}) c->setEnabled(false);
    for (Control* c : f.lifelineIcons()) c->setEnabled(false);
}
} // namespace

void chooseAnswer(FrmSrc& f, int index) {
    f.game.selAns = letterOf(index);
    f.bar(index).setPicture(barPicture(kBlackTheme, BarRole::Orange));
    for (int i = 0; i < 4; ++i)
        if (i != index) f.bar(i).setPicture(barPicture(kBlackTheme, BarRole::Plain));
    f.Timer5.setEnabled(true);
}

void lockColorTick(FrmSrc& f) {
    // Three draws in a fixed order: red, green, blue.
    const int r = channel(f);
    const int g = channel(f);
    const int b = channel(f);
    f.lblLock.setForeColor({r, g, b});
}

void lockIn(FrmSrc& f) {
    f.game.lockTicks = 0;
    f.Timer3.setEnabled(true);
    // The host's lines for curLevel as it stands now: a lock-in does not raise it.
    Generate(f);
    const int chosen = indexOf(f.game.selAns);
    if (chosen >= 0) freezeBoardOn(f, chosen);
}

} // namespace qzr
