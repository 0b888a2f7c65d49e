// The reveal styles. (not written yet)
#include "autoplay/reveal_styles.h"

#include "ui/frm_src.h"

namespace qzr {

void fastRevealTick(FrmSrc&) {}
void blinkRevealTick(FrmSrc&) {}
void showRevealTick(FrmSrc&) {}
void showRight(FrmSrc&, const std::string&) {}
void showWrong(FrmSrc&) {}

} // namespace qzr
