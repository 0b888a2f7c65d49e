// The question on screen: a drawn record's texts put into the question and answer labels.
#pragma once

namespace qzr {
class FrmSrc;
// Question 1 of a new game: record (1, drawnNo) shown.
void drawFirstQuestion(FrmSrc& f);
// The question of `curLevel` after the host's OK, with its number in lblQNo.
void drawNextQuestion(FrmSrc& f);
// The texts and correct letter of record (level, n) into the question and answer labels.
void showRecord(FrmSrc& f, int level, int n);
} // namespace qzr
