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
#include "board/game_board.h"
#include "ui/message_panel.h"
#include "ui/scaling.h"
#include "ui/theme.h"

namespace qzr {

namespace {
// Every message gets at least this long on screen before the automatic OK takes it away.
constexpr int64_t kReadingMs = 1000;

// The button and the words on its panel have both been there, unchanged, for that long.
bool readable(const GameBoard& f, const Control& ok, const Control& words) {
    return f.scheduler.now() - std::max(ok.shownSince(), words.shownSince()) >= kReadingMs;
}

void hide(std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->setVisible(false);
}

// The answer area playable again for the next question.
void reopenAnswers(GameBoard& f) {
    hide({&f.pollPanel, &f.friendPanel});
    offerAllAnswers(f);
    for (int i = 0; i < 4; ++i) {
        f.bar(i).setEnabled(true);
        paintBar(f, i, BarRole::Plain);
    }
}

void showPrizes(GameBoard& f, const ladder::PrizeLabels& p) {
    f.totalAmount.setCaption(p.total);
    f.assuredAmount.setCaption(p.assured);
    f.forAmount.setCaption(p.forAmount);
}

// Question `curLevel` (1..15) on screen and the contestant armed for it.
void presentNextQuestion(GameBoard& f) {
    const int n = f.game.curLevel;
    colorLadder(f, n - 1, 2); // every question after the first uses the later colours, even question 1 again
    if (n >= 2) showPrizes(f, ladder::prizeLabels(n));
    drawNextQuestion(f);
    armDecision(f);
}

// The money won so far after a withdrawal, else the assured amount, as the prize labels show them. A person's
// withdrawal empties those labels while the contestant plays on; the ladder then gives the same amount for the
// question on screen (`curLevel`, raised by the contestant's choice of a wrong letter).
std::string announcedAmount(const GameBoard& f) {
    const std::string& shown = f.game.hasWithdrawn ? f.totalAmount.caption() : f.assuredAmount.caption();
    if (!shown.empty()) return shown;
    const int64_t amount =
        f.game.hasWithdrawn ? ladder::payAfterWithdraw(f.game.curLevel) : ladder::payAfterWrong(f.game.curLevel - 1);
    return std::to_string(amount);
}

void winTopPrize(GameBoard& f) {
    showPrizes(f, ladder::prizeLabels(16));
    hide({&f.forAmount, &f.lockLabel, &f.withdrawLabel, &f.guessLabel});
    f.celebrationTimer.setEnabled(true);
    f.hostPanelOk.setVisible(false);
}

const char* const kCongratulations[6] = {"Con",          "Congra",          "Congratul",
                                         "Congratulati", "Congratulations", "Congratulations !!!"};

// At the tenth second of the celebration the board is emptied and "Start" offered.
void clearBoard(GameBoard& f) {
    freshLifelines(f);
    hide({&f.withdrawLabel, &f.celebrationPicture, &f.congratulationsLabel});
    f.startLabel.setVisible(true);
    f.exitLabel.setVisible(true);
    f.lockLabel.setVisible(false);
    for (Control& answer : f.answerTexts) answer.setCaption("");
    f.questionText.setCaption("");
    for (int i = 0; i < 4; ++i) f.letter(i).setEnabled(false);
    hide({&f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption, &f.forAmount, &f.questionNo,
          &f.totalAmount, &f.assuredAmount, &f.pollPanel});
    // The friend panel goes with the poll panel: a new game does not hide it, and its sentence names a letter
    // of question 15.
    f.friendPanel.setVisible(false);
    resetAnswerBars(f);
    colorLadder(f, -1, 1);
}
} // namespace

// The timer keeps the beat it has had since the load. An OK that came up less than a second before a beat waits for
// the next one, so even a result shown at the very moment of a beat can be read.
void autoOkTick(GameBoard& f) {
    if (f.hostPanelOk.visible()) {
        if (!readable(f, f.hostPanelOk, f.hostCaption)) return;
        hideMessagePanelOkFirst(f);
        f.hostPanelOk.setVisible(false);
        nextQuestion(f);
    } else if (f.messagePanelOk.visible()) {
        if (!readable(f, f.messagePanelOk, f.messageText)) return;
        hideMessagePanel(f);
        gameOver(f);
    }
}

void nextQuestion(GameBoard& f) {
    f.game.mayWithdraw = true;
    if (f.celebrationPicture.visible()) return; // the celebration owns the board
    stopAnswerBlink(f);                         // a lock-in's answer blink ends with its question, question 15 too
    const bool playing = f.game.curLevel < 16;
    if (playing) reopenAnswers(f);
    f.blinkingRevealTimer.setEnabled(false);
    for (Control* c : {&f.questionText, &f.answerTexts[0], &f.answerTexts[1], &f.answerTexts[2], &f.answerTexts[3],
                       &f.correctLetter, &f.questionNo})
        c->setEnabled(true);
    for (Control* c : f.hostPanel()) c->setVisible(false);
    if (playing) presentNextQuestion(f);
    else winTopPrize(f);
}

void gameOver(GameBoard& f) {
    f.decisionTimer.setEnabled(false);
    f.friendPanel.setVisible(false);
    for (Timer* reveal : {&f.fastRevealTimer, &f.blinkingRevealTimer, &f.showRevealTimer}) reveal->setEnabled(false);
    f.pollPanel.setVisible(false);
    showClosingMessage(f, "You have won " + announcedAmount(f) + " .... Thanks for playing !!!");
    f.restartDelayTimer.setEnabled(true);
}

void celebrationTick(GameBoard& f) {
    const int t = f.game.celebrationStep;
    if (t >= 0 && t <= 5) {
        f.congratulationsLabel.setCaption(kCongratulations[t]);
        f.congratulationsLabel.setVisible(true);
    }
    if (t >= 0 && t <= 9) {
        f.celebrationPicture.setPicture(pictures::celebration(t));
        f.celebrationPicture.setVisible(true);
    }
    ++f.game.celebrationStep;
    if (t == 9) {
        settings::addToCounter(f.svc.settings, settings::GameCompleted);
        clearBoard(f);
    }
    if (f.game.celebrationStep >= 14) {
        f.celebrationTimer.setEnabled(false);
        f.game.celebrationStep = 0;
        newGame(f);
    }
}

void withdraw(GameBoard& f) {
    hide({&f.forAmount, &f.lockLabel, &f.withdrawLabel, &f.guessLabel});
    for (Control* icon : f.lifelineIcons()) icon->setEnabled(false);
    hide({&f.totalCaption, &f.assuredCaption, &f.questionNoCaption, &f.forCaption});
    f.exitLabel.setEnabled(false);
    // The black theme's green bar, whatever the theme.
    const int correct = indexOf(f.correctLetter.caption());
    if (correct >= 0) f.bar(correct).setPicture(barPicture(kBlackTheme, BarRole::Green));
    f.pollPanel.setVisible(false);
    for (Control* c : {&f.totalAmount, &f.assuredAmount, &f.questionNo}) c->setCaption("");
}

void croreHover(GameBoard& f) {
    // In the preview the grown box shrinks with the thumbnail like every other box, or it would leave it.
    const Bounds grown = scaledBox(f, {6880, 9620, 1655, 1415});
    f.topPrizePicture.setLeft(grown.left);
    f.topPrizePicture.setTop(grown.top);
    f.topPrizePicture.setWidth(grown.width);
    f.topPrizePicture.setHeight(grown.height);
}

} // namespace qzr
