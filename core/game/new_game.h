// The start of a game: the board and game state reset, question 1 shown, the contestant armed.
#pragma once

namespace qzr {
class FrmSrc;
// Click handler of lblStart; also run by the start delay, the restart delay and the end of the celebration.
void newGame(FrmSrc& f);
void startDelayTick(FrmSrc& f);   // Timer8
void restartDelayTick(FrmSrc& f); // Timer16
} // namespace qzr
