// The timed reveal of a locked-in answer, the loss display and the blinking of the correct answer.
#pragma once

namespace qzr {
class FrmSrc;
void lockRevealTick(FrmSrc& f);  // Timer3
void incorrectAnswer(FrmSrc& f); // the loss display
void answerBlinkTick(FrmSrc& f); // Timer4
// Ends the answer blink; the next question and a new game call it, so the blink belongs to one question only.
void stopAnswerBlink(FrmSrc& f);
} // namespace qzr
