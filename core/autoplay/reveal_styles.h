// The three ways the contestant's answer is revealed: Fast, Blinking and the show-like style.
#pragma once
#include <string>

namespace qzr {
class FrmSrc;
void fastRevealTick(FrmSrc& f);  // Timer12
void blinkRevealTick(FrmSrc& f); // Timer2
void showRevealTick(FrmSrc& f);  // Timer13
// The host's words after a right answer, in every reveal.
inline const std::string kCorrect = "The answer is correct.";

// The host caption panel with `text` and its OK.
void showRight(FrmSrc& f, const std::string& text);
// "The answer is incorrect." on the message panel with its OK; the correct bar green.
void showWrong(FrmSrc& f);
} // namespace qzr
