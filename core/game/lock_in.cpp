// A person's choice and lock-in. (not written yet)
#include "game/lock_in.h"

#include "ui/frm_src.h"

namespace qzr {

void chooseAnswer(FrmSrc&, int) {}
void lockIn(FrmSrc&) {}
void lockColorTick(FrmSrc&) {}

} // namespace qzr
