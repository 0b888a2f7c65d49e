// A person's answer: choosing a letter and locking it in.
#pragma once

namespace qzr {
class FrmSrc;
// Click on the letter, the answer text or the bar of answer `index` (0..3 for A..D).
void chooseAnswer(FrmSrc& f, int index);
void lockIn(FrmSrc& f);       // Click on lblLock
void lockColorTick(FrmSrc& f); // Timer5
} // namespace qzr
