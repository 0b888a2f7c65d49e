// The start of a game: the board and game state reset, question 1 shown, the contestant armed.
#pragma once

namespace qzr {
class FrmSrc;
// Click handler of lblStart; also run by the start delay, the restart delay and the end of the celebration.
void newGame(FrmSrc& f);
void startDelayTick(FrmSrc& f);   // Timer8
void restartDelayTick(FrmSrc& f); // Timer16
// The four answer texts and letters shown and enabled.
void offerAllAnswers(FrmSrc& f);
// All three lifelines usable again, with their fresh pictures.
void freshLifelines(FrmSrc& f);
// Every rung in the base colour and rung `highlighted` (0..14, or -1 for none) in the highlight colour,
// with the colours the font combination gives while question `question` is on screen.
void colorLadder(FrmSrc& f, int highlighted, int question);
} // namespace qzr
