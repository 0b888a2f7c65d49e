// The three ways the contestant's answer is revealed: Fast, Blinking and the show-like style.
#pragma once
#include <string>

namespace qzr {
class GameBoard;
void fastRevealTick(GameBoard& f);  // fastRevealTimer
void blinkRevealTick(GameBoard& f); // blinkingRevealTimer
void showRevealTick(GameBoard& f);  // showRevealTimer
// The host's words after a right answer, in every reveal.
inline const std::string kCorrect = "The answer is correct.";

// The host caption panel with `text` and its OK.
void showRight(GameBoard& f, const std::string& text);
// "The answer is incorrect." on the message panel with its OK; the correct bar green.
void showWrong(GameBoard& f);
} // namespace qzr
