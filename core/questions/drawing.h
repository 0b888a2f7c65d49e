// Drawing a record of a level: which number, with which reseeds of the random source.
#pragma once
#include "random_source.h"

namespace qzr::questions {
class Bank;
// Question 1 of a new game: one reseed, then a number from 1 to level 1's count in the bank.
int drawFirstNumber(RandomSource& random, const Bank& bank);
// The record for `level` after the host's OK: three reseeds, then a fresh number for levels 2 to 15 (1 to the
// level's count: 30 to 58 for the built-in records alone, more with question packs); any other level keeps
// `current` (a person's right lock-in before the contestant chose stays at level 1).
int drawNextNumber(RandomSource& random, const Bank& bank, int level, int current);
} // namespace qzr::questions
