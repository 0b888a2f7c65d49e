// The contestant's decision. (not written yet)
#include "autoplay/decision.h"

#include "ui/frm_src.h"

namespace qzr {

void decisionTick(FrmSrc&) {}
void lifelineWaitTick(FrmSrc&) {}

} // namespace qzr
