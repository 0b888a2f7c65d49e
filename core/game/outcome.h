// The timed reveal of a locked-in answer, the loss display and the blinking of the correct answer.
#pragma once

namespace qzr {
class FrmSrc;
void lockRevealTick(FrmSrc& f);  // Timer3
void incorrectAnswer(FrmSrc& f); // the loss display
void answerBlinkTick(FrmSrc& f); // Timer4
} // namespace qzr
