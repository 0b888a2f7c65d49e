// A person's choice and lock-in: the chosen letter, its bar, the lock label's colour cycle and the frozen board.
#include "game/lock_in.h"

#include "autoplay/commentary.h"
#include "board/game_board.h"
#include "ui/theme.h"

namespace qzr {

namespace {
int channel(GameBoard& f) { return randomIndex(f.svc.random, 255); }

// Only the chosen answer keeps its controls; the other three cannot be clicked until the next question.
void freezeBoardOn(GameBoard& f, int chosen) {
    f.pollPanel.setVisible(false);
    for (int i = 0; i < 4; ++i) {
        if (i == chosen) continue;
        f.bar(i).setEnabled(false);
        f.answerTexts[i].setEnabled(false);
        f.letter(i).setEnabled(false);
    }
    for (Control* c : {&f.lockLabel, &f.guessLabel, &f.withdrawLabel, &f.exitLabel}) c->setEnabled(false);
    for (Control* c : f.lifelineIcons()) c->setEnabled(false);
}
} // namespace

void chooseAnswer(GameBoard& f, int index) {
    f.game.chosenLetter = letterOf(index);
    f.bar(index).setPicture(barPicture(kBlackTheme, BarRole::Orange));
    for (int i = 0; i < 4; ++i)
        if (i != index) f.bar(i).setPicture(barPicture(kBlackTheme, BarRole::Plain));
    f.lockColourTimer.setEnabled(true);
}

void lockColorTick(GameBoard& f) {
    // Three draws in a fixed order: red, green, blue.
    const int r = channel(f);
    const int g = channel(f);
    const int b = channel(f);
    f.lockLabel.setForeColor({r, g, b});
}

void lockIn(GameBoard& f) {
    f.game.lockTicks = 0;
    f.lockInRevealTimer.setEnabled(true);
    // The host's lines for curLevel as it stands now: a lock-in does not raise it.
    writeHostLines(f);
    const int chosen = indexOf(f.game.chosenLetter);
    if (chosen >= 0) freezeBoardOn(f, chosen);
}

} // namespace qzr
