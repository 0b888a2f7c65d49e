// The computer contestant's decision: the roll, the level's thresholds, lifelines, withdrawal and the hand-off.
#pragma once

namespace qzr {
class GameBoard;
// Rolls from here on call a lifeline; a roll below it chooses a letter.
inline constexpr int kLifelineBand = 175;
void decisionTick(GameBoard& f); // decisionTimer
// The decision on a question just shown, 4 s from now. A lifeline wait left from the question before ends here: a
// person's OK may have moved on during it, and it would arm a second decision for a question already answered.
void armDecision(GameBoard& f);
void lifelineWaitTick(GameBoard& f); // lifelineWaitTimer
} // namespace qzr
