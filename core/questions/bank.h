// The question bank: six texts per record, addressed by level (0..16) and question number (1 up to the level's count).
#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

namespace qzr::questions {

// Built-in records per level, index 1..15 (0 and 16 hold none).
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

// One record as the bank holds it, built in or read from a question pack.
struct Entry {
    std::string question;
    std::array<std::string, 4> answers;
    std::string correct; // "A" to "D"
};

// Per level a list of records numbered from 1; the drawing takes a number from 1 to the level's count.
class Bank {
public:
    static constexpr int kLevels = 17;

    // `variables_def` and `variables_def2`: the built-in records of levels 1 to 7, then 8 to 15, in place of
    // whatever the bank held.
    void fill();
    // The built-in records of one level after those it holds.
    void addBuiltIn(int level);
    // Appends a record to a level from 1 to 15, numbered after those it holds; other levels take nothing.
    void add(int level, Entry entry);
    // Room for `records` at a level, so a large pack is added without moving the records again and again.
    void reserve(int level, int records);
    // How many records a level holds (0 outside 1 to 15).
    int count(int level) const;
    // The text of one cell; empty outside the filled range.
    const std::string& cell(Table table, int level, int number) const;

private:
    std::array<std::vector<Entry>, kLevels> levels_;
};

} // namespace qzr::questions
