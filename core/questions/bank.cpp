// The question bank: the built-in records, compiled in from the level files under bank/, and the per-level lists.
#include "questions/bank.h"

#include <utility>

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

namespace {
Entry entryOf(const Record& r) { return {r.question, {r.answers[0], r.answers[1], r.answers[2], r.answers[3]}, r.correct}; }
bool isQuestionLevel(int level) { return level >= 1 && level <= 15; }
} // namespace

void Bank::fill() {
    std::array<int, kLevels> counts{};
    for (const Record& r : records())
        if (isQuestionLevel(r.level)) ++counts[static_cast<size_t>(r.level)];
    for (int level = 0; level < kLevels; ++level) {
        levels_[level].clear();
        reserve(level, counts[static_cast<size_t>(level)]); // the built-in stock held in just its room
    }
    for (const Record& r : records()) add(r.level, entryOf(r));
}

void Bank::addBuiltIn(int level) {
    for (const Record& r : records())
        if (r.level == level) add(level, entryOf(r));
}

void Bank::add(int level, Entry entry) {
    if (isQuestionLevel(level)) levels_[level].push_back(std::move(entry));
}

void Bank::reserve(int level, int records) {
    if (isQuestionLevel(level) && records > 0) levels_[level].reserve(static_cast<size_t>(records));
}

int Bank::count(int level) const { return isQuestionLevel(level) ? static_cast<int>(levels_[level].size()) : 0; }

const std::string& Bank::cell(Table table, int level, int number) const {
    static const std::string empty;
    if (number < 1 || number > count(level)) return empty;
    const Entry& e = levels_[level][number - 1];
    switch (table) {
    case Table::Question: return e.question;
    case Table::AnsA: return e.answers[0];
    case Table::AnsB: return e.answers[1];
    case Table::AnsC: return e.answers[2];
    case Table::AnsD: return e.answers[3];
    case Table::CorrectAns: return e.correct;
    }
    return empty;
}

} // namespace qzr::questions
