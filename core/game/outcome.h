// The timed reveal of a locked-in answer, the loss display and the blinking of the correct answer.
#pragma once

namespace qzr {
class GameBoard;
void lockRevealTick(GameBoard& f);  // lockInRevealTimer
void incorrectAnswer(GameBoard& f); // the loss display
void answerBlinkTick(GameBoard& f); // answerBlinkTimer
// Ends the answer blink; the next question and a new game call it, so the blink belongs to one question only.
void stopAnswerBlink(GameBoard& f);
} // namespace qzr
