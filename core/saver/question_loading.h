// The game screen's question bank, put together at load from the stored choice and the standard pack folders.
#pragma once
#include <string>

#include "questions/merged_bank.h"
#include "settings_store.h"

namespace qzr::saver {

// "2" and "3" as stored; anything else, a missing or unconvertible text included, is the built-in bank alone,
// so settings written before packs existed play as they did.
questions::QuestionSource questionSource(const std::string& stored);

// The source from the store's "Questions", the packs from the standard folders. With `run`, the packs are read
// once for the whole run and the bank shares their texts with the other game screens.
void loadQuestions(questions::Bank& bank, SettingsStore& store, const questions::ProblemSink& report,
                   questions::RunBanks* run = nullptr);

} // namespace qzr::saver
