// Choosing the question source from the settings and filling the bank from it.
#include "saver/question_loading.h"

#include "settings/settings.h"

namespace qzr::saver {

using questions::QuestionSource;

QuestionSource questionSource(const std::string& stored) {
    const auto value = settings::toInt16(stored);
    if (value == 2) return QuestionSource::BuiltInAndMine;
    if (value == 3) return QuestionSource::MineOnly;
    return QuestionSource::BuiltIn;
}

void loadQuestions(questions::Bank& bank, SettingsStore& store, const questions::ProblemSink& report,
                   questions::RunBanks* run) {
    const QuestionSource source = questionSource(settings::read(store, settings::Questions));
    if (source == QuestionSource::BuiltIn) return bank.fill(); // no look at the disk for the built-in bank
    if (run) return bank.share(run->bank(source, questions::standardPackFolders(), report));
    questions::loadQuestions(bank, source, questions::standardPackFolders(), report);
}

} // namespace qzr::saver
