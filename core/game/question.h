// The question on screen: a drawn record's texts put into the question and answer labels.
#pragma once

namespace qzr {
class GameBoard;
// Question 1 of a new game: record (1, drawnRecord) shown.
void drawFirstQuestion(GameBoard& f);
// The question of `curLevel` after the host's OK, with its number in questionNo.
void drawNextQuestion(GameBoard& f);
// The texts and correct letter of record (level, n) into the question and answer labels.
void showRecord(GameBoard& f, int level, int n);
} // namespace qzr
