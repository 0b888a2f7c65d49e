// Merging the question packs into the bank level by level, after or instead of the built-in records.
#include "questions/merged_bank.h"

#include <array>
#include <utility>

namespace qzr::questions {

void fillMerged(Bank& bank, QuestionSource source, std::vector<PackQuestion> packs) {
    if (source == QuestionSource::BuiltIn) return bank.fill();
    bank = Bank();
    if (source == QuestionSource::BuiltInAndMine)
        for (int level = 1; level <= 15; ++level) bank.addBuiltIn(level);
    std::array<int, Bank::kLevels> perLevel{};
    for (const PackQuestion& q : packs) ++perLevel[q.level];
    for (int level = 1; level <= 15; ++level) bank.reserve(level, bank.count(level) + perLevel[level]);
    for (PackQuestion& q : packs) bank.add(q.level, std::move(q.entry));
    for (int level = 1; level <= 15; ++level)
        if (bank.count(level) == 0) bank.addBuiltIn(level);
}

void loadQuestions(Bank& bank, QuestionSource source, const std::vector<std::filesystem::path>& folders,
                   const ProblemSink& report) {
    if (source == QuestionSource::BuiltIn) return bank.fill();
    fillMerged(bank, source, readPacks(packFiles(folders, report), report));
}

} // namespace qzr::questions
