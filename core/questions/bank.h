// The built-in question bank: six tables of texts addressed by level (0..16) and question number (0..100).
#pragma once
#include <array>
#include <span>
#include <string>

namespace qzr::questions {

// Records per level, index 1..15 (0 and 16 hold none). The drawing rule uses the same numbers as ranges.
inline constexpr std::array<int, 17> kLevelCount{0, 30, 32, 35, 51, 58, 58, 54, 45, 41, 33, 30, 30, 34, 42, 35, 0};

enum class Table { Question, AnsA, AnsB, AnsC, AnsD, CorrectAns };

// One record as it stands in the program.
struct Record {
    int level, number;
    const char* question;
    const char* answers[4];
    const char* correct;
};

// Every record compiled into the program, level by level, in rising number.
std::span<const Record> records();

class Bank {
public:
    // `variables_def` and `variables_def2`: levels 1 to 7, then 8 to 15.
    void fill();
    // The text of one cell; empty outside the filled range.
    const std::string& cell(Table table, int level, int number) const;

private:
    void store(const Record& r);
    static constexpr int kLevels = 17, kNumbers = 101;
    std::array<std::array<std::array<std::string, kNumbers>, kLevels>, 6> tables_;
};

} // namespace qzr::questions
