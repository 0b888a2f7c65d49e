// `qzr --check-questions FILE...`: every problem of the named packs, and whether all of them are clean.
#pragma once
#include <string>
#include <vector>

namespace qzr::questions {

struct CheckReport {
    // Exit status 0 and 1: one line per problem, then one summary line per file, for standard output.
    // Exit status 2: the usage, for standard error.
    std::vector<std::string> lines;
    int exitStatus = 0; // 0 every file clean, 1 some problem, 2 no file named
};

// Checks the files as the saver would read them together, so a question repeated across them counts.
CheckReport checkQuestionFiles(const std::vector<std::string>& files);

} // namespace qzr::questions
