// Lock-in reveal, loss display and answer blink. (not written yet)
#include "game/outcome.h"

#include "ui/frm_src.h"

namespace qzr {

void lockRevealTick(FrmSrc&) {}
void incorrectAnswer(FrmSrc&) {}
void answerBlinkTick(FrmSrc&) {}

} // namespace qzr
