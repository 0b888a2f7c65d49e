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
bool isQuestionLevel(int level) { return level >= 1 && level <= 15; }
} // namespace

void Bank::fill() {
    *this = Bank();
    std::array<int, kLevels> counts{};
    for (const Record& r : records())
        if (isQuestionLevel(r.level)) ++counts[static_cast<size_t>(r.level)];
    for (int level = 0; level < kLevels; ++level) reserve(level, counts[static_cast<size_t>(level)]);
    for (const Record& r : records())
        if (isQuestionLevel(r.level)) levels_[r.level].push_back(&r);
}

void Bank::addBuiltIn(int level) {
    if (!isQuestionLevel(level)) return;
    for (const Record& r : records())
        if (r.level == level) levels_[level].push_back(&r);
}

void Bank::add(int level, Entry entry) {
    if (!isQuestionLevel(level)) return;
    Held& h = held_.emplace_back();
    const std::array<const std::string*, 6> texts{&entry.question,   &entry.answers[0], &entry.answers[1],
                                                  &entry.answers[2], &entry.answers[3], &entry.correct};
    size_t size = 0;
    for (const std::string* t : texts) size += t->size() + 1;
    h.texts.reserve(size);
    for (const std::string* t : texts) h.texts.append(*t).push_back('\0');
    // The string is complete before any pointer into it is taken, and neither it nor the element moves.
    std::array<const char*, 6> at{};
    const char* p = h.texts.c_str();
    for (size_t i = 0; i < texts.size(); ++i) {
        at[i] = p;
        p += texts[i]->size() + 1;
    }
    h.record = {level, count(level) + 1, at[0], {at[1], at[2], at[3], at[4]}, at[5]};
    levels_[level].push_back(&h.record);
}

void Bank::reserve(int level, int records) {
    if (isQuestionLevel(level) && records > 0) levels_[level].reserve(static_cast<size_t>(records));
}

void Bank::share(std::shared_ptr<const Bank> other) {
    levels_ = other->levels_;
    held_.clear();
    shared_ = std::move(other);
}

int Bank::count(int level) const { return isQuestionLevel(level) ? static_cast<int>(levels_[level].size()) : 0; }

std::string_view Bank::cell(Table table, int level, int number) const {
    if (number < 1 || number > count(level)) return {};
    const Record& r = *levels_[level][number - 1];
    switch (table) {
    case Table::Question: return r.question;
    case Table::AnsA: return r.answers[0];
    case Table::AnsB: return r.answers[1];
    case Table::AnsC: return r.answers[2];
    case Table::AnsD: return r.answers[3];
    case Table::CorrectAns: return r.correct;
    }
    return {};
}

} // namespace qzr::questions
