// The bank a game draws from: the built-in records, a person's question packs, or both, as the setting says.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "questions/bank.h"
#include "questions/packs.h"

namespace qzr::questions {

// The "Questions" setting.
enum class QuestionSource { BuiltIn = 1, BuiltInAndMine = 2, MineOnly = 3 };

// Per level: the built-in records unless the source is MineOnly, then the packs' records in their order. A level
// left empty falls back to its built-in records, so a small pack still plays full games.
void fillMerged(Bank& bank, QuestionSource source, std::vector<PackQuestion> packs);

// Fills the bank for `source` from the packs in `folders`; each record or file left out is reported as one
// line. The built-in source reads no file at all.
void loadQuestions(Bank& bank, QuestionSource source, const std::vector<std::filesystem::path>& folders,
                   const ProblemSink& report);

// The banks of one run: the packs are read once, at the first game screen's load, and every game screen of the
// run (one per monitor) shares that bank's texts read-only; its problems are reported once. For one thread.
class RunBanks {
public:
    explicit RunBanks(PackLimits limits = {}) : limits_(limits) {}

    // The bank for `source` from the packs in `folders`, read on the first call for that source and folders.
    std::shared_ptr<const Bank> bank(QuestionSource source, const std::vector<std::filesystem::path>& folders,
                                     const ProblemSink& report);

private:
    PackLimits limits_;
    QuestionSource source_ = QuestionSource::BuiltIn;
    std::vector<std::filesystem::path> folders_;
    std::shared_ptr<const Bank> bank_;
};

} // namespace qzr::questions
