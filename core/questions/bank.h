// The question bank: six texts per record, addressed by level (0..16) and question number (1 up to the level's count).
#pragma once
#include <array>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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

// One record of a question pack, its texts held by the record.
struct Entry {
    std::string question;
    std::array<std::string, 4> answers;
    std::string correct; // "A" to "D"
};

// Per level a list of records numbered from 1; the drawing takes a number from 1 to the level's count.
// The built-in records are not copied: the bank points at them where they stand in the program, whose pages of
// text are read in only as their questions come up. A pack's records are held by the bank.
class Bank {
public:
    static constexpr int kLevels = 17;

    Bank() = default;
    // The lists point into the records the bank holds, so a bank moves but is never copied.
    Bank(const Bank&) = delete;
    Bank& operator=(const Bank&) = delete;
    Bank(Bank&&) = default;
    Bank& operator=(Bank&&) = default;

    // `variables_def` and `variables_def2`: the built-in records of levels 1 to 7, then 8 to 15, in place of
    // whatever the bank held.
    void fill();
    // The built-in records of one level after those it holds.
    void addBuiltIn(int level);
    // Appends a record to a level from 1 to 15, numbered after those it holds; other levels take nothing.
    void add(int level, Entry entry);
    // Room for `records` at a level, so a large pack is added without moving the records again and again.
    void reserve(int level, int records);
    // The lists of `other`, in place of whatever the bank held, pointing at the records where `other` holds them:
    // the game screens of one run share one bank's texts read-only, each with its own lists.
    void share(std::shared_ptr<const Bank> other);
    // How many records a level holds (0 outside 1 to 15).
    int count(int level) const;
    // The text of one cell; empty outside the filled range.
    std::string_view cell(Table table, int level, int number) const;

private:
    // A pack's record: its texts, and the same record pointing at them as the lists take it.
    // One string holds the six texts one after another, each ended by a NUL: a fifth of the memory of six
    // strings of their own for a pack of 100,000 short records.
    struct Held {
        std::string texts;
        Record record;
    };

    std::array<std::vector<const Record*>, kLevels> levels_;
    std::deque<Held> held_;              // a deque's elements never move
    std::shared_ptr<const Bank> shared_; // the bank whose records the lists point at, kept while they do
};

} // namespace qzr::questions
