// `qzr --check-questions FILE...`: every problem of the named packs, and whether all of them are clean.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "questions/pack_reader.h"

namespace qzr::questions {

struct CheckReport {
    // Exit status 0 and 1: per file its first problems one line each (then one line with the count of the
    // others), then one summary line, for standard output. Exit status 2: the usage, for standard error.
    std::vector<std::string> lines;
    int exitStatus = 0; // 0 every file clean, 1 some problem, 2 no file named
};

// Checks the files as the saver would read them together, within the same bounds, so a question repeated
// across them counts and a pack the saver would cut or leave out is a problem.
CheckReport checkQuestionFiles(const std::vector<std::string>& files, const PackLimits& limits = {});

// Writes the lines to `to`, flushed; false when any of it could not be written (a full disk, a closed pipe).
bool writeLines(const std::vector<std::string>& lines, std::FILE* to);

} // namespace qzr::questions
