// The contestant's decision: withdraw, call a lifeline or choose a letter, then start the game type's reveal.
#include "autoplay/decision.h"

#include <string>

#include "autoplay/commentary.h"
#include "lifelines/audience_poll.h"
#include "lifelines/fifty_fifty.h"
#include "lifelines/phone_friend.h"
#include "board/frm_src.h"
#include "ui/theme.h"

namespace qzr {

namespace {

const std::string kWithdrawText = std::string("I want to Withdraw the amount") + std::string(73, '.');

int availableLifelines(const FrmSrc& f) {
    int left = 0;
    for (const Control* icon : f.lifelineIcons()) left += icon->enabled();
    return left;
}

// The contestant never withdraws while it holds two or three lifelines, nor at the first question of a band.
void considerWithdrawal(FrmSrc& f) {
    if (!f.game.mayWithdraw || f.game.curLevel == 6 || f.game.curLevel == 11 || f.game.curLevel == 16) return;
    const int left = availableLifelines(f);
    if (left >= 2) return;
    const int limit = left == 0 ? 65 : 90;
    f.svc.random.reseedFromClock();
    const int w = randomIndex(f.svc.random, 100) + 1;
    if (w <= limit) return;
    f.Label22.setVisible(true);
    f.Image14.setVisible(true);
    f.Label22.setCaption(kWithdrawText);
    f.Command1.setVisible(true);
    f.game.hasWithdrawn = true;
    f.Command4.setVisible(false);
    f.lblCaption.setVisible(false);
    f.Image13.setVisible(false);
}

void setThresholds(FrmSrc& f) {
    struct Band { int right, a, b, c; };
    const Band band = f.game.curLevel <= 4 ? Band{171, 172, 173, 174}
                    : f.game.curLevel <= 9 ? Band{159, 163, 167, 171}
                    : f.game.curLevel <= 14 ? Band{147, 154, 161, 168}
                                       : Band{135, 145, 155, 165};
    f.contestant.cutRight = band.right;
    f.contestant.cutA = band.a;
    f.contestant.cutB = band.b;
    f.contestant.cutC = band.c;
    f.contestant.cutD = kLifelineBand;
}

void choose(FrmSrc& f, const std::string& letter) {
    f.game.selAns = letter;
    ++f.game.curLevel;
    f.Timer6.setEnabled(false);
}

// Letter index 0..3 of a roll in the letter bands.
int letterBand(const FrmSrc& f, int roll) {
    if (roll < f.contestant.cutA) return 0;
    if (roll < f.contestant.cutB) return 1;
    if (roll < f.contestant.cutC) return 2;
    return 3;
}

struct LifelineChoice {
    Control* icon;
    void (*use)(FrmSrc&);
};

LifelineChoice lifelineBand(FrmSrc& f, int roll) {
    if (roll < 185) return {&f.Image9, useFiftyFifty};
    if (roll < 195) return {&f.Image10, usePhoneFriend};
    return {&f.Image11, useAudiencePoll};
}

// One roll; true when it led to a letter or a lifeline call, false when it must be rolled again.
bool rollOnce(FrmSrc& f) {
    setThresholds(f);
    // Reseeded before every roll; the source never restarts a sequence, so a repeated roll can differ.
    f.svc.random.reseedFromClock();
    f.contestant.autoRoll = 1 + randomIndex(f.svc.random, f.contestant.rollMax);
    if (f.contestant.autoRoll < f.contestant.cutRight) {
        choose(f, f.lblCorrect.caption());
        return true;
    }
    if (f.contestant.autoRoll < kLifelineBand) {
        const int i = letterBand(f, f.contestant.autoRoll);
        if (!f.letter(i).visible()) return false; // removed by fifty-fifty
        choose(f, letterOf(i));
        return true;
    }
    const LifelineChoice lifeline = lifelineBand(f, f.contestant.autoRoll);
    if (!lifeline.icon->enabled()) return false; // already used
    f.Timer6.setEnabled(false);
    f.game.mayWithdraw = false;
    f.contestant.waitTicks = 1;
    f.Timer18.setEnabled(true);
    lifeline.use(f);
    return true;
}

void paintChosenBar(FrmSrc& f, BarRole role) {
    const int i = indexOf(f.game.selAns);
    if (i >= 0) paintBar(f, i, role);
}

// The reveal of a chosen letter runs on its own timetable from this decision: its timer starts afresh, even one
// left running by an earlier reveal. A lifeline call starts none; the letter chosen after the wait is revealed.
void handOff(FrmSrc& f) {
    f.game.blinkCount = 0;
    if (f.options.qzr == 1) f.game.blinkOn = 1;
    if (f.contestant.autoRoll >= kLifelineBand) return;
    switch (f.options.qzr) {
    case 0: // Fast
        paintChosenBar(f, f.game.selAns == f.lblCorrect.caption() ? BarRole::Yellow : BarRole::Orange);
        f.Timer12.restart();
        break;
    case 1: // Blinking
        f.Timer2.restart();
        break;
    default: // show-like
        Generate(f);
        paintChosenBar(f, BarRole::Yellow);
        // Its count belongs to this reveal: an earlier one, cut short by a person's OK, may have left it past every
        // step, and then no OK would ever come.
        f.game.zxcv = 0;
        f.Timer13.restart();
        break;
    }
}

} // namespace

void decisionTick(FrmSrc& f) {
    considerWithdrawal(f);
    if (f.game.hasWithdrawn) return; // the game ends through Command1
    while (!rollOnce(f)) {
    }
    handOff(f);
}

void armDecision(FrmSrc& f) {
    f.Timer18.setEnabled(false);
    f.Timer6.setEnabled(true);
}

void lifelineWaitTick(FrmSrc& f) {
    ++f.contestant.waitTicks;
    if (f.contestant.waitTicks > 2) {
        f.Timer6.setEnabled(true);
        f.Timer18.setEnabled(false);
    }
}

} // namespace qzr
