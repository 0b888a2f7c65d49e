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

std::shared_ptr<const Bank> RunBanks::bank(QuestionSource source, const std::vector<std::filesystem::path>& folders,
                                           const ProblemSink& report) {
    if (bank_ && source == source_ && folders == folders_) return bank_;
    auto made = std::make_shared<Bank>();
    if (source == QuestionSource::BuiltIn) made->fill();
    else fillMerged(*made, source, readPacks(packFiles(folders, report, limits_), report, limits_));
    source_ = source;
    folders_ = folders;
    bank_ = std::move(made);
    return bank_;
}

} // namespace qzr::questions
