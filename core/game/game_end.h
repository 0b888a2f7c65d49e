// The end of each question and game: the automatic OK, the next question, game over, withdrawal, celebration.
#pragma once

namespace qzr {
class FrmSrc;
void autoOkTick(FrmSrc& f);      // Timer9
void nextQuestion(FrmSrc& f);    // Click on Command4
void gameOver(FrmSrc& f);        // Click on Command1
void celebrationTick(FrmSrc& f); // Timer15
void withdraw(FrmSrc& f);        // Click on lblWith
void croreHover(FrmSrc& f);      // MouseMove on Image12
} // namespace qzr
