// The blinking show title: a new random colour for the title at every tick of its timer.
#pragma once

namespace qzr {
class FrmSrc;
void titleBlinkTick(FrmSrc& f);
} // namespace qzr
