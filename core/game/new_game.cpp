// The new-game step, and the start and restart delays that run it.
#include "game/new_game.h"

#include "autoplay/decision.h"
#include "board/ladder.h"
#include "game/outcome.h"
#include "game/question.h"
#include "settings/settings.h"
#include "board/game_board.h"
#include "ui/message_panel.h"
#include "ui/theme.h"

namespace qzr {

namespace {
void showPrizeLabels(GameBoard& f) {
    for (Control* c : {&f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption, &f.lockLabel,
                       &f.totalAmount, &f.questionNo, &f.assuredAmount, &f.forAmount})
        c->setVisible(true);
}

// Every command label usable again; guessLabel stays hidden, as it always is.
void enableCommands(GameBoard& f) {
    for (Control* c : {&f.forAmount, &f.lockLabel, &f.guessLabel, &f.withdrawLabel, &f.exitLabel}) c->setEnabled(true);
}

void writeQuestionOnePrizes(GameBoard& f) {
    f.totalAmount.setCaption("0");
    f.assuredAmount.setCaption("0");
    f.forAmount.setCaption("1000");
    f.questionNo.setCaption("1");
}
} // namespace

void offerAllAnswers(GameBoard& f) {
    f.game.removedByFiftyFifty = {};
    for (Control& answer : f.answerTexts) {
        answer.setVisible(true);
        answer.setEnabled(true);
    }
    for (int i = 0; i < 4; ++i) {
        f.letter(i).setVisible(true);
        f.letter(i).setEnabled(true);
    }
}

void freshLifelines(GameBoard& f) {
    for (Control* icon : f.lifelineIcons()) icon->setEnabled(true);
    refreshLifelineIcons(f);
}

void colorLadder(GameBoard& f, int highlighted, int question) {
    for (Control& rung : f.rungs) rung.setForeColor(ladder::baseColor(f.options.fontColor, question));
    if (highlighted >= 0 && highlighted < static_cast<int>(f.rungs.size()))
        f.rungs[highlighted].setForeColor(ladder::highlightColor(f.options.fontColor, question));
}

// The order of these steps is the order a watcher of the screen sees them in; keep it.
void newGame(GameBoard& f) {
    if (!f.isPreview) settings::addToCounter(f.svc.settings, settings::GameStarted);
    // Shown as well as enabled: a fifty-fifty at the question that ended the last game hid two of them.
    offerAllAnswers(f);
    f.game.mayWithdraw = true;
    f.game.hasWithdrawn = false;
    f.withdrawLabel.setVisible(true);
    hideMessagePanel(f);
    f.startLabel.setVisible(false);
    f.game.answerBlinkPhase = 0;
    stopAnswerBlink(f); // a lock-in's answer blink does not outlive its game
    resetAnswerBars(f);
    showPrizeLabels(f);
    enableCommands(f);
    freshLifelines(f);
    for (int i = 0; i < 4; ++i) f.bar(i).setEnabled(true);
    writeQuestionOnePrizes(f);
    f.game.chosenLetter = "E";
    f.game.blinkOn = 0;
    f.game.curLevel = 1;
    colorLadder(f, 0, 1);
    drawFirstQuestion(f);
    // Until an answer is chosen, a lock-in answers with the correct letter.
    f.game.chosenLetter = f.correctLetter.caption();
    armDecision(f);
}

void startDelayTick(GameBoard& f) {
    newGame(f);
    f.startDelayTimer.setEnabled(false);
}

void restartDelayTick(GameBoard& f) {
    f.restartDelayTimer.setEnabled(false);
    settings::addToCounter(f.svc.settings, settings::GameCompleted); // in a preview too
    newGame(f);
}

} // namespace qzr
