// The bank a game draws from: the built-in records, a person's question packs, or both, as the setting says.
#pragma once
#include <filesystem>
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

} // namespace qzr::questions
