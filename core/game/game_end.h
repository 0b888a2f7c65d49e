// The end of each question and game: the automatic OK, the next question, game over, withdrawal, celebration.
#pragma once

namespace qzr {
class GameBoard;
void autoOkTick(GameBoard& f);      // autoOkTimer
void nextQuestion(GameBoard& f);    // Click on hostPanelOk
void gameOver(GameBoard& f);        // Click on messagePanelOk
void celebrationTick(GameBoard& f); // celebrationTimer
void withdraw(GameBoard& f);        // Click on withdrawLabel
void croreHover(GameBoard& f);      // MouseMove on topPrizePicture
} // namespace qzr
