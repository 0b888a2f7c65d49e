// A person's answer: choosing a letter and locking it in.
#pragma once

namespace qzr {
class GameBoard;
// Click on the letter, the answer text or the bar of answer `index` (0..3 for A..D).
void chooseAnswer(GameBoard& f, int index);
void lockIn(GameBoard& f);        // Click on lockLabel
void lockColorTick(GameBoard& f); // lockColourTimer
} // namespace qzr
