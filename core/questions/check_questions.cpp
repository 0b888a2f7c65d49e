// The pack checker: the saver's own reader over the named files, each problem as a line and a count per file.
#include "questions/check_questions.h"

#include "questions/packs.h"

namespace qzr::questions {

namespace {
std::string plural(size_t n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }
} // namespace

CheckReport checkQuestionFiles(const std::vector<std::string>& files) {
    if (files.empty()) return {{"usage: qzr --check-questions FILE..."}, 2};
    CheckReport report;
    PackReader reader;
    for (const std::string& name : files) {
        const PackContents pack = readPack(reader, name);
        for (const Problem& p : pack.problems) report.lines.push_back(problemLine(p));
        const size_t problems = pack.problems.size();
        report.lines.push_back(name + ": " + plural(pack.questions.size(), "question") + ", " +
                               (problems == 0 ? "no problems" : plural(problems, "problem")));
        if (problems > 0) report.exitStatus = 1;
    }
    return report;
}

} // namespace qzr::questions
