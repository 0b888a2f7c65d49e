// The pack checker: the saver's own reader over the named files, each problem as a line and a count per file.
#include "questions/check_questions.h"

#include "questions/packs.h"

namespace qzr::questions {

namespace {
std::string plural(size_t n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }
} // namespace

CheckReport checkQuestionFiles(const std::vector<std::string>& files, const PackLimits& limits) {
    if (files.empty()) return {{"usage: qzr --check-questions FILE..."}, 2};
    CheckReport report;
    PackReader reader(limits);
    for (const std::string& name : files) {
        const PackContents pack = readPack(reader, name);
        for (const Problem& p : pack.problems) report.lines.push_back(problemLine(p));
        if (pack.problemsNotKept > 0)
            report.lines.push_back(shownName(name) + ": " + plural(pack.problemsNotKept, "more problem") +
                                   " not shown");
        const size_t problems = pack.problemCount();
        report.lines.push_back(shownName(name) + ": " + plural(pack.questions.size(), "question") + ", " +
                               (problems == 0 ? "no problems" : plural(problems, "problem")));
        if (problems > 0) report.exitStatus = 1;
    }
    return report;
}

bool writeLines(const std::vector<std::string>& lines, std::FILE* to) {
    for (const std::string& line : lines)
        if (std::fputs(line.c_str(), to) == EOF || std::fputc('\n', to) == EOF) return false;
    return std::fflush(to) == 0 && !std::ferror(to);
}

} // namespace qzr::questions
