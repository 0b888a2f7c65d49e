// The new-game step, and the start and restart delays that run it.
#include "game/new_game.h"

#include "autoplay/decision.h"
#include "board/ladder.h"
#include "game/outcome.h"
#include "game/question.h"
#include "settings/settings.h"
#include "board/frm_src.h"
#include "ui/theme.h"

namespace qzr {

namespace {
void showPrizeLabels(FrmSrc& f) {
    for (Control* c : {&f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.lblLock, &f.lblTotal, &f.lblQNo, &f.lblAs,
                       &f.lblFor})
        c->setVisible(true);
}

// Every command label usable again; lblKya stays hidden, as it always is.
void enableCommands(FrmSrc& f) {
    for (Control* c : {&f.lblFor, &f.lblLock, &f.lblKya, &f.lblWith, &f.lblExit}) c->setEnabled(true);
}

void writeQuestionOnePrizes(FrmSrc& f) {
    f.lblTotal.setCaption("0");
    f.lblAs.setCaption("0");
    f.lblFor.setCaption("1000");
    f.lblQNo.setCaption("1");
}
} // namespace

void offerAllAnswers(FrmSrc& f) {
    for (Control& answer : f.lblAnswer) {
        answer.setVisible(true);
        answer.setEnabled(true);
    }
    for (int i = 0; i < 4; ++i) {
        f.letter(i).setVisible(true);
        f.letter(i).setEnabled(true);
    }
}

void freshLifelines(FrmSrc& f) {
    for (Control* icon : f.lifelineIcons()) icon->setEnabled(true);
    refreshLifelineIcons(f);
}

void colorLadder(FrmSrc& f, int highlighted, int question) {
    for (Control& rung : f.Label1) rung.setForeColor(ladder::baseColor(f.options.fontColor, question));
    if (highlighted >= 0 && highlighted < static_cast<int>(f.Label1.size()))
        f.Label1[highlighted].setForeColor(ladder::highlightColor(f.options.fontColor, question));
}

// The order of these steps is the order a watcher of the screen sees them in; keep it.
void newGame(FrmSrc& f) {
    if (!f.isPreview) settings::addToCounter(f.svc.settings, settings::GameStarted);
    // Shown as well as enabled: a fifty-fifty at the question that ended the last game hid two of them.
    offerAllAnswers(f);
    f.game.mayWithdraw = true;
    f.game.hasWithdrawn = false;
    f.lblWith.setVisible(true);
    for (Control* c : {&f.Image14, &f.Command1, &f.Label22, &f.lblStart}) c->setVisible(false);
    f.game.flip2 = 0;
    stopAnswerBlink(f); // a lock-in's answer blink does not outlive its game
    resetAnswerBars(f);
    showPrizeLabels(f);
    enableCommands(f);
    freshLifelines(f);
    for (int i = 0; i < 4; ++i) f.bar(i).setEnabled(true);
    writeQuestionOnePrizes(f);
    f.game.selAns = "E";
    f.game.blinkOn = 0;
    f.game.curLevel = 1;
    colorLadder(f, 0, 1);
    drawFirstQuestion(f);
    // Until an answer is chosen, a lock-in answers with the correct letter.
    f.game.selAns = f.lblCorrect.caption();
    armDecision(f);
}

void startDelayTick(FrmSrc& f) {
    newGame(f);
    f.Timer8.setEnabled(false);
}

void restartDelayTick(FrmSrc& f) {
    f.Timer16.setEnabled(false);
    settings::addToCounter(f.svc.settings, settings::GameCompleted); // in a preview too
    newGame(f);
}

} // namespace qzr
