// The contestant's decision: withdraw, call a lifeline or choose a letter, then start the game type's reveal.
#include "autoplay/decision.h"

#include <string>

#include "autoplay/commentary.h"
#include "lifelines/audience_poll.h"
#include "lifelines/fifty_fifty.h"
#include "lifelines/phone_friend.h"
#include "board/game_board.h"
#include "ui/message_panel.h"
#include "ui/theme.h"

namespace qzr {

namespace {

const std::string kWithdrawText = std::string("I want to Withdraw the amount") + std::string(73, '.');

// The contestant never withdraws while it holds two or three lifelines, nor at the first question of a band.
void considerWithdrawal(GameBoard& f) {
    if (!f.game.mayWithdraw || f.game.curLevel == 6 || f.game.curLevel == 11 || f.game.curLevel == 16) return;
    const int left = f.lifelinesLeft();
    if (left >= 2) return;
    const int limit = left == 0 ? 65 : 90;
    f.svc.random.reseedFromClock();
    const int w = randomIndex(f.svc.random, 100) + 1;
    if (w <= limit) return;
    showMessagePanelThenText(f, kWithdrawText);
    f.game.hasWithdrawn = true;
    f.hostPanelOk.setVisible(false);
    f.hostCaption.setVisible(false);
    f.hostPanelPicture.setVisible(false);
}

void setThresholds(GameBoard& f) {
    struct Band {
        int right, a, b, c;
    };
    const Band band = f.game.curLevel <= 4    ? Band{171, 172, 173, 174}
                      : f.game.curLevel <= 9  ? Band{159, 163, 167, 171}
                      : f.game.curLevel <= 14 ? Band{147, 154, 161, 168}
                                              : Band{135, 145, 155, 165};
    f.contestant.cutRight = band.right;
    f.contestant.cutA = band.a;
    f.contestant.cutB = band.b;
    f.contestant.cutC = band.c;
}

void choose(GameBoard& f, const std::string& letter) {
    f.game.chosenLetter = letter;
    ++f.game.curLevel;
    f.decisionTimer.setEnabled(false);
}

// Letter index 0..3 of a roll in the letter bands.
int letterBand(const GameBoard& f, int roll) {
    if (roll < f.contestant.cutA) return 0;
    if (roll < f.contestant.cutB) return 1;
    if (roll < f.contestant.cutC) return 2;
    return 3;
}

struct LifelineChoice {
    Control* icon;
    void (*use)(GameBoard&);
};

LifelineChoice lifelineBand(GameBoard& f, int roll) {
    if (roll < 185) return {&f.fiftyFiftyIcon, useFiftyFifty};
    if (roll < 195) return {&f.phoneFriendIcon, usePhoneFriend};
    return {&f.audiencePollIcon, useAudiencePoll};
}

// One roll; true when it led to a letter or a lifeline call, false when it must be rolled again.
bool rollOnce(GameBoard& f) {
    setThresholds(f);
    // Reseeded before every roll; the source never restarts a sequence, so a repeated roll can differ.
    f.svc.random.reseedFromClock();
    f.contestant.autoRoll = 1 + randomIndex(f.svc.random, f.contestant.rollMax);
    if (f.contestant.autoRoll < f.contestant.cutRight) {
        choose(f, f.correctLetter.caption());
        return true;
    }
    if (f.contestant.autoRoll < kLifelineBand) {
        const int i = letterBand(f, f.contestant.autoRoll);
        if (f.game.removedByFiftyFifty[i]) return false;
        choose(f, letterOf(i));
        return true;
    }
    const LifelineChoice lifeline = lifelineBand(f, f.contestant.autoRoll);
    if (!lifeline.icon->enabled()) return false; // already used
    f.decisionTimer.setEnabled(false);
    f.game.mayWithdraw = false;
    f.contestant.waitTicks = 1;
    f.lifelineWaitTimer.setEnabled(true);
    lifeline.use(f);
    return true;
}

void paintChosenBar(GameBoard& f, BarRole role) {
    const int i = indexOf(f.game.chosenLetter);
    if (i >= 0) paintBar(f, i, role);
}

// The reveal of a chosen letter runs on its own timetable from this decision: its timer starts afresh, even one
// left running by an earlier reveal. A lifeline call starts none; the letter chosen after the wait is revealed.
void handOff(GameBoard& f) {
    f.game.blinkCount = 0;
    if (f.options.revealStyle == 1) f.game.blinkOn = 1;
    if (f.contestant.autoRoll >= kLifelineBand) return;
    switch (f.options.revealStyle) {
    case 0: // Fast
        paintChosenBar(f, f.game.chosenLetter == f.correctLetter.caption() ? BarRole::Yellow : BarRole::Orange);
        f.fastRevealTimer.restart();
        break;
    case 1: // Blinking
        f.blinkingRevealTimer.restart();
        break;
    default: // show-like
        writeHostLines(f);
        paintChosenBar(f, BarRole::Yellow);
        // Its count belongs to this reveal: an earlier one, cut short by a person's OK, may have left it past every
        // step, and then no OK would ever come.
        f.game.revealStep = 0;
        f.showRevealTimer.restart();
        break;
    }
}

} // namespace

void decisionTick(GameBoard& f) {
    considerWithdrawal(f);
    if (f.game.hasWithdrawn) return; // the game ends through messagePanelOk
    while (!rollOnce(f)) {}
    handOff(f);
}

void armDecision(GameBoard& f) {
    f.lifelineWaitTimer.setEnabled(false);
    f.decisionTimer.setEnabled(true);
}

void lifelineWaitTick(GameBoard& f) {
    ++f.contestant.waitTicks;
    if (f.contestant.waitTicks > 2) {
        f.decisionTimer.setEnabled(true);
        f.lifelineWaitTimer.setEnabled(false);
    }
}

} // namespace qzr
