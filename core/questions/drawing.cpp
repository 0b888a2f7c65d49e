// Question drawing: a random record number of the level being played.
#include "questions/drawing.h"

#include "questions/bank.h"

namespace qzr::questions {

namespace {
// A number from 1 to `range`, each equally likely.
int drawNumber(RandomSource& random, int range) { return randomIndex(random, range) + 1; }
} // namespace

int drawFirstNumber(RandomSource& random, const Bank& bank) {
    random.reseedFromClock();
    return drawNumber(random, bank.count(1));
}

int drawNextNumber(RandomSource& random, const Bank& bank, int level, int current) {
    for (int i = 0; i < 3; ++i) random.reseedFromClock();
    return level >= 2 && level <= 15 ? drawNumber(random, bank.count(level)) : current;
}

} // namespace qzr::questions
