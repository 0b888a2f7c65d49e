// The computer contestant's decision: the roll, the level's thresholds, lifelines, withdrawal and the hand-off.
#pragma once

namespace qzr {
class FrmSrc;
// Rolls from here on call a lifeline; a roll below it chooses a letter.
inline constexpr int kLifelineBand = 175;
void decisionTick(FrmSrc& f);     // Timer6
void lifelineWaitTick(FrmSrc& f); // Timer18
} // namespace qzr
