// Automatic OK, next question, game over, withdrawal and celebration. (not written yet)
#include "game/game_end.h"

#include "ui/frm_src.h"

namespace qzr {

void autoOkTick(FrmSrc&) {}
void nextQuestion(FrmSrc&) {}
void gameOver(FrmSrc&) {}
void celebrationTick(FrmSrc&) {}
void withdraw(FrmSrc&) {}
void croreHover(FrmSrc&) {}

} // namespace qzr
