// Lines for the terminal, through C's standard files: the C++ streams would bring their locale machinery into
// the memory of every saver for a message that is rarely printed.
#pragma once
#include <cstdio>
#include <string>

namespace qzr::gui {

inline void printLine(std::FILE* to, const std::string& line) {
    std::fputs(line.c_str(), to);
    std::fputc('\n', to);
    std::fflush(to);
}

inline void printError(const std::string& line) { printLine(stderr, line); }

} // namespace qzr::gui
