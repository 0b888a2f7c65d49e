// The end of each question and game: the automatic OK, the next question, game over, a person's withdrawal,
// the top-prize celebration and the crore picture.
#include "game/game_end.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "autoplay/decision.h"
#include "board/ladder.h"
#include "board/pictures.h"
#include "game/new_game.h"
#include "game/outcome.h"
#include "game/question.h"
#include "settings/settings.h"
#include "board/frm_src.h"
#include "ui/scaling.h"
#include "ui/theme.h"

namespace qzr {

namespace {
// Every message gets at least this long on screen before the automatic OK takes it away.
constexpr int64_t kReadingMs = 1000;

// The button and the words on its panel have both been there, unchanged, for that long.
bool readable(const FrmSrc& f, const Control& ok, const Control& words) {
    return f.scheduler.now() - std::max(ok.shownSince(), words.shownSince()) >= kReadingMs;
}

void hide(std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->setVisible(false);
}

// The answer area playable again for the next question.
void reopenAnswers(FrmSrc& f) {
    hide({&f.Frame1, &f.Frame3});
    offerAllAnswers(f);
    for (int i = 0; i < 4; ++i) {
        f.bar(i).setEnabled(true);
        paintBar(f, i, BarRole::Plain);
    }
}

void showPrizes(FrmSrc& f, const ladder::PrizeLabels& p) {
    f.lblTotal.setCaption(p.total);
    f.lblAs.setCaption(p.assured);
    f.lblFor.setCaption(p.forAmount);
}

// Question `curLevel` (1..15) on screen and the contestant armed for it.
void presentNextQuestion(FrmSrc& f) {
    const int n = f.game.curLevel;
    colorLadder(f, n - 1, 2); // every question after the first uses the later colours, even question 1 again
    if (n >= 2) showPrizes(f, ladder::prizeLabels(n));
    drawNextQuestion(f);
    armDecision(f);
}

// The money won so far after a withdrawal, else the assured amount, as the prize labels show them. A person's
// withdrawal empties those labels while the contestant plays on; the ladder then gives the same amount for the
// question on screen (`curLevel`, raised by the contestant's choice of a wrong letter).
std::string announcedAmount(const FrmSrc& f) {
    const std::string& shown = f.game.hasWithdrawn ? f.lblTotal.caption() : f.lblAs.caption();
    if (!shown.empty()) return shown;
    const int64_t amount =
        f.game.hasWithdrawn ? ladder::payAfterWithdraw(f.game.curLevel) : ladder::payAfterWrong(f.game.curLevel - 1);
    return std::to_string(amount);
}

void winTopPrize(FrmSrc& f) {
    showPrizes(f, ladder::prizeLabels(16));
    hide({&f.lblFor, &f.lblLock, &f.lblWith, &f.lblKya});
    f.Timer15.setEnabled(true);
    f.Command4.setVisible(false);
}

const char* const kCongratulations[6] = {"Con",          "Congra",          "Congratul",
                                         "Congratulati", "Congratulations", "Congratulations !!!"};

// At the tenth second of the celebration the board is emptied and "Start" offered.
void clearBoard(FrmSrc& f) {
    freshLifelines(f);
    hide({&f.lblWith, &f.Image16, &f.Label26});
    f.lblStart.setVisible(true);
    f.lblExit.setVisible(true);
    f.lblLock.setVisible(false);
    for (Control& answer : f.lblAnswer) answer.setCaption("");
    f.lblQuestion.setCaption("");
    for (int i = 0; i < 4; ++i) f.letter(i).setEnabled(false);
    hide({&f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.lblFor, &f.lblQNo, &f.lblTotal, &f.lblAs, &f.Frame1});
    // The friend panel goes with the poll panel: a new game does not hide it, and its sentence names a letter
    // of question 15.
    f.Frame3.setVisible(false);
    resetAnswerBars(f);
    colorLadder(f, -1, 1);
}
} // namespace

// The timer keeps the beat it has had since the load. An OK that came up less than a second before a beat waits for
// the next one, so even a result shown at the very moment of a beat can be read.
void autoOkTick(FrmSrc& f) {
    if (f.Command4.visible()) {
        if (!readable(f, f.Command4, f.lblCaption)) return;
        hide({&f.Command1, &f.Image14, &f.Label22, &f.Command4});
        nextQuestion(f);
    } else if (f.Command1.visible()) {
        if (!readable(f, f.Command1, f.Label22)) return;
        hide({&f.Image14, &f.Command1, &f.Label22});
        gameOver(f);
    }
}

void nextQuestion(FrmSrc& f) {
    f.game.mayWithdraw = true;
    if (f.Image16.visible()) return; // the celebration owns the board
    stopAnswerBlink(f);              // a lock-in's answer blink ends with its question, question 15 too
    const bool playing = f.game.curLevel < 16;
    if (playing) reopenAnswers(f);
    f.Timer2.setEnabled(false);
    for (Control* c : {&f.lblQuestion, &f.lblAnswer[0], &f.lblAnswer[1], &f.lblAnswer[2], &f.lblAnswer[3],
                       &f.lblCorrect, &f.lblQNo})
        c->setEnabled(true);
    for (Control* c : f.hostPanel()) c->setVisible(false);
    if (playing) presentNextQuestion(f);
    else winTopPrize(f);
}

void gameOver(FrmSrc& f) {
    f.Timer6.setEnabled(false);
    f.Frame3.setVisible(false);
    for (Timer* reveal : {&f.Timer12, &f.Timer2, &f.Timer13}) reveal->setEnabled(false);
    f.Frame1.setVisible(false);
    f.Image14.setVisible(true);
    f.Label22.setCaption("You have won " + announcedAmount(f) + " .... Thanks for playing !!!");
    f.Label22.setVisible(true);
    f.Timer16.setEnabled(true);
}

void celebrationTick(FrmSrc& f) {
    const int t = f.game.celebTick;
    if (t >= 0 && t <= 5) {
        f.Label26.setCaption(kCongratulations[t]);
        f.Label26.setVisible(true);
    }
    if (t >= 0 && t <= 9) {
        f.Image16.setPicture(pictures::celebration(t));
        f.Image16.setVisible(true);
    }
    ++f.game.celebTick;
    if (t == 9) {
        settings::addToCounter(f.svc.settings, settings::GameCompleted);
        clearBoard(f);
    }
    if (f.game.celebTick >= 14) {
        f.Timer15.setEnabled(false);
        f.game.celebTick = 0;
        newGame(f);
    }
}

void withdraw(FrmSrc& f) {
    hide({&f.lblFor, &f.lblLock, &f.lblWith, &f.lblKya});
    for (Control* icon : f.lifelineIcons()) icon->setEnabled(false);
    hide({&f.Label2, &f.Label3, &f.Label4, &f.Label5});
    f.lblExit.setEnabled(false);
    // The black theme's green bar, whatever the theme.
    const int correct = indexOf(f.lblCorrect.caption());
    if (correct >= 0) f.bar(correct).setPicture(barPicture(kBlackTheme, BarRole::Green));
    f.Frame1.setVisible(false);
    for (Control* c : {&f.lblTotal, &f.lblAs, &f.lblQNo}) c->setCaption("");
}

void croreHover(FrmSrc& f) {
    // In the preview the grown box shrinks with the thumbnail like every other box, or it would leave it.
    const Bounds grown = scaledBox(f, {6880, 9620, 1655, 1415});
    f.Image12.setLeft(grown.left);
    f.Image12.setTop(grown.top);
    f.Image12.setWidth(grown.width);
    f.Image12.setHeight(grown.height);
}

} // namespace qzr
