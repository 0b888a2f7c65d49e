// Drawing a question of the level being played and putting its texts on the game screen.
#pragma once

namespace qzr {
class FrmSrc;
// Question 1 of a new game: one reseed, a number from 1 to level 1's count, record (1, drawnNo) shown.
void drawFirstQuestion(FrmSrc& f);
// The question of `curLevel` after the host's OK: three reseeds, a fresh number for levels 2 to 15.
void drawNextQuestion(FrmSrc& f);
// The texts and correct letter of record (level, n) into the question and answer labels.
void showRecord(FrmSrc& f, int level, int n);
} // namespace qzr
