// The question bank, compiled in from the level files under bank/.
#include "questions/bank.h"

namespace qzr::questions {

namespace {
#define Q(n, q, a, b, c, d, x) {LEVEL, n, q, {a, b, c, d}, #x},
constexpr Record kRecords[] = {
#define LEVEL 1
#include "bank/level01.def"
#undef LEVEL
#define LEVEL 2
#include "bank/level02.def"
#undef LEVEL
#define LEVEL 3
#include "bank/level03.def"
#undef LEVEL
#define LEVEL 4
#include "bank/level04.def"
#undef LEVEL
#define LEVEL 5
#include "bank/level05.def"
#undef LEVEL
#define LEVEL 6
#include "bank/level06.def"
#undef LEVEL
#define LEVEL 7
#include "bank/level07.def"
#undef LEVEL
#define LEVEL 8
#include "bank/level08.def"
#undef LEVEL
#define LEVEL 9
#include "bank/level09.def"
#undef LEVEL
#define LEVEL 10
#include "bank/level10.def"
#undef LEVEL
#define LEVEL 11
#include "bank/level11.def"
#undef LEVEL
#define LEVEL 12
#include "bank/level12.def"
#undef LEVEL
#define LEVEL 13
#include "bank/level13.def"
#undef LEVEL
#define LEVEL 14
#include "bank/level14.def"
#undef LEVEL
#define LEVEL 15
#include "bank/level15.def"
#undef LEVEL
    {0, 0, "", {"", "", "", ""}, ""}, // end mark, never stored
};
#undef Q
} // namespace

std::span<const Record> records() { return {kRecords, std::size(kRecords) - 1}; }

void Bank::store(const Record& r) {
    if (r.level < 1 || r.level >= kLevels || r.number < 1 || r.number >= kNumbers) return;
    tables_[0][r.level][r.number] = r.question;
    for (int i = 0; i < 4; ++i) tables_[1 + i][r.level][r.number] = r.answers[i];
    tables_[5][r.level][r.number] = r.correct;
}

void Bank::fill() {
    for (const Record& r : records()) store(r);
}

const std::string& Bank::cell(Table table, int level, int number) const {
    static const std::string empty;
    if (level < 0 || level >= kLevels || number < 0 || number >= kNumbers) return empty;
    return tables_[static_cast<int>(table)][level][number];
}

} // namespace qzr::questions
