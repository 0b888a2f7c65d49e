// The new-game step and the start and restart delays. (not written yet)
#include "game/new_game.h"

#include "ui/frm_src.h"

namespace qzr {

void newGame(FrmSrc&) {}
void startDelayTick(FrmSrc&) {}
void restartDelayTick(FrmSrc&) {}

} // namespace qzr
