// The question bank, compiled in from the level files under bank/.
#include "questions/bank.h"

namespace qzr::questions {

namespace {
#define Q(n, q, a, b, c, d, x) {LEVEL, n, q, {a, b, c, d}, #x},
constexpr Record kRecords[] = {
#define LEVEL 1
#if __has_include("bank/level01.def")
#include "bank/level01.def"
#endif
#undef LEVEL
#define LEVEL 2
#if __has_include("bank/level02.def")
#include "bank/level02.def"
#endif
#undef LEVEL
#define LEVEL 3
#if __has_include("bank/level03.def")
#include "bank/level03.def"
#endif
#undef LEVEL
#define LEVEL 4
#if __has_include("bank/level04.def")
#include "bank/level04.def"
#endif
#undef LEVEL
#define LEVEL 5
#if __has_include("bank/level05.def")
#include "bank/level05.def"
#endif
#undef LEVEL
#define LEVEL 6
#if __has_include("bank/level06.def")
#include "bank/level06.def"
#endif
#undef LEVEL
#define LEVEL 7
#if __has_include("bank/level07.def")
#include "bank/level07.def"
#endif
#undef LEVEL
#define LEVEL 8
#if __has_include("bank/level08.def")
#include "bank/level08.def"
#endif
#undef LEVEL
#define LEVEL 9
#if __has_include("bank/level09.def")
#include "bank/level09.def"
#endif
#undef LEVEL
#define LEVEL 10
#if __has_include("bank/level10.def")
#include "bank/level10.def"
#endif
#undef LEVEL
#define LEVEL 11
#if __has_include("bank/level11.def")
#include "bank/level11.def"
#endif
#undef LEVEL
#define LEVEL 12
#if __has_include("bank/level12.def")
#include "bank/level12.def"
#endif
#undef LEVEL
#define LEVEL 13
#if __has_include("bank/level13.def")
#include "bank/level13.def"
#endif
#undef LEVEL
#define LEVEL 14
#if __has_include("bank/level14.def")
#include "bank/level14.def"
#endif
#undef LEVEL
#define LEVEL 15
#if __has_include("bank/level15.def")
#include "bank/level15.def"
#endif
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
