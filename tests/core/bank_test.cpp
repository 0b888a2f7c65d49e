// The question bank's invariants: counts, cells, sample records, letter totals, characters, uniqueness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "questions/bank.h"

namespace qzr::questions {
namespace {

Bank filledBank() {
    Bank bank;
    bank.fill();
    return bank;
}

TEST(Bank, EachLevelHoldsItsCountNumberedWithoutGapsAndNothingElse) {
    Bank bank = filledBank();
    for (int level = 0; level <= 16; ++level) {
        EXPECT_EQ(bank.cell(Table::Question, level, 0), "") << level;
        for (int n = 1; n <= kLevelCount[level]; ++n)
            for (Table t : {Table::Question, Table::AnsA, Table::AnsB, Table::AnsC, Table::AnsD, Table::CorrectAns})
                EXPECT_FALSE(bank.cell(t, level, n).empty()) << level << " " << n;
        EXPECT_EQ(bank.cell(Table::Question, level, kLevelCount[level] + 1), "") << level;
        EXPECT_EQ(bank.cell(Table::CorrectAns, level, kLevelCount[level] + 1), "") << level;
    }
    EXPECT_EQ(records().size(), 608u);
    int expectedNumber = 0, lastLevel = 0;
    for (const Record& r : records()) {
        expectedNumber = r.level == lastLevel ? expectedNumber + 1 : 1;
        lastLevel = r.level;
        EXPECT_EQ(r.number, expectedNumber) << "level " << r.level;
    }
    EXPECT_EQ(bank.cell(Table::Question, 99, 1), "");
    EXPECT_EQ(bank.cell(Table::Question, 1, 101), "");
}

TEST(Bank, SampleRecordsStandAtTheirPlaces) {
    Bank bank = filledBank();
    const struct {
        int level, number;
        const char *q, *a, *b, *c, *d, *correct;
    } samples[] = {
        {1, 1, "How many legs does a tripod have?", "One", "Three", "Nine", "One hundred", "B"},
        {2, 3, "Which country is +5 1/2 hours from Greenwich Mean Time (GMT)?", "Australia", "India", "USA",
         "New Zealand", "B"},
        {3, 1, "Who won 1999 cricket world cup?", "India", "Austrailia", "South Africa", "Pakistan", "B"},
        {4, 2, "How many bits are there in a byte?", "4", "8", "16", "1", "B"},
        {5, 1, "Rickets is caused due to deficiency of which vitamin?", "A", "B", "C", "D", "D"},
        {6, 2, "Which country is known as the Play Ground of Europe?", "Switzerland", "Germany", "Belgium", "England",
         "A"},
        {7, 1, "Where are the headquarters of WHO?", "Geneva", "New York", "Delhi", "London", "A"},
        {8, 1, "What is 'phylloxera'?", "A lung infection", "An insect", "A shrub", "Green pigment", "B"},
        {9, 3, "Which continent has the majority of the seven wonders of the world?", "Europe", "Asia",
         "North America", "South America", "A"},
        {10, 1, "The game mah-jong takes its name from the Chinese word meaning what?", "Sparrows", "Dragons",
         "Ribbons", "Goldfish", "A"},
        {11, 1, "What is the field position exactly behind the wicket-keeper near the boundary line called as?",
         "Long on", "Silly back", "Long off", "Long stop", "D"},
        {12, 1, "Which is the deepest point in the Indian Ocean?", "Java Trench", "Marina Trench", "Khandala Trench",
         "Kolbart Trench", "A"},
        {13, 1, "Which of these countries is the smallest in terms of land area?", "Nauru", "Liechtenstein", "Monaco",
         "Bermuda", "C"},
        {14, 1, "Which human cells have the longest life?", "Bone", "Blood", "Brain", "Gut", "C"},
        {15, 1, "A standard piano keyboard has how many black keys?", "30", "32", "36", "38", "C"},
    };
    for (const auto& s : samples) {
        EXPECT_EQ(bank.cell(Table::Question, s.level, s.number), s.q);
        EXPECT_EQ(bank.cell(Table::AnsA, s.level, s.number), s.a);
        EXPECT_EQ(bank.cell(Table::AnsB, s.level, s.number), s.b);
        EXPECT_EQ(bank.cell(Table::AnsC, s.level, s.number), s.c);
        EXPECT_EQ(bank.cell(Table::AnsD, s.level, s.number), s.d);
        EXPECT_EQ(bank.cell(Table::CorrectAns, s.level, s.number), s.correct);
    }
    // Answer texts equal to letters: the correct letter alone says which answer is right.
    EXPECT_EQ(bank.cell(Table::AnsA, 1, 12), "A");
    EXPECT_EQ(bank.cell(Table::AnsB, 1, 12), "B");
    EXPECT_EQ(bank.cell(Table::CorrectAns, 1, 12), "C");
}

TEST(Bank, CorrectLettersSpreadOverAllFourAtEveryLevel) {
    std::map<std::string, int> total;
    std::map<int, std::set<std::string>> perLevel;
    for (const Record& r : records()) {
        ++total[r.correct];
        perLevel[r.level].insert(r.correct);
    }
    EXPECT_EQ(total, (std::map<std::string, int>{{"A", 166}, {"B", 146}, {"C", 154}, {"D", 142}}));
    for (int level = 1; level <= 15; ++level) EXPECT_EQ(perLevel[level].size(), 4u) << level;
}

TEST(Bank, TextsArePrintableAsciiWithinTheirLengths) {
    auto plain = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) {
            return c >= 0x20 && c < 0x7f && c != ';' && c != '"' && c != '\\';
        });
    };
    for (const Record& r : records()) {
        const std::string q = r.question;
        EXPECT_TRUE(q.size() >= 1 && q.size() <= 144 && plain(q)) << r.level << " " << r.number << ": " << q;
        for (const char* a : r.answers) {
            const std::string s = a;
            EXPECT_TRUE(s.size() >= 1 && s.size() <= 40 && plain(s)) << r.level << " " << r.number << ": " << s;
        }
    }
}

// Letters and digits only, lower case: "V. V. S. Laxman" and "VVS laxman" are the same text.
std::string plainKey(const std::string& text) {
    std::string key;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) key += static_cast<char>(std::tolower(c));
    return key;
}

using Place = std::pair<int, int>; // level, number

// Every group of two or more records that share a key, each group in bank order.
template <typename KeyOf>
std::vector<std::vector<Place>> sharedKeys(KeyOf keyOf) {
    std::map<decltype(keyOf(records().front())), std::vector<Place>> seen;
    for (const Record& r : records()) seen[keyOf(r)].push_back({r.level, r.number});
    std::vector<std::vector<Place>> groups;
    for (auto& [key, places] : seen)
        if (places.size() > 1) groups.push_back(places);
    return groups;
}

// A player who watches for an evening must not meet the same question twice.
TEST(Bank, NoQuestionTextTwice) {
    auto groups = sharedKeys([](const Record& r) { return plainKey(r.question); });
    EXPECT_EQ(groups, std::vector<std::vector<Place>>{});
}

// Two records that offer the same four answers can give each other away in one game.
// One pair is allowed: sample record 5/1 and the letter question 1/12 both offer the letters A to D,
// and both stay as they are.
TEST(Bank, NoTwoRecordsOfferTheSameFourAnswers) {
    auto groups = sharedKeys([](const Record& r) {
        std::vector<std::string> answers;
        for (const char* a : r.answers) answers.push_back(plainKey(a));
        std::sort(answers.begin(), answers.end());
        return answers;
    });
    const std::vector<std::vector<Place>> lettersAtoD{{{1, 12}, {5, 1}}};
    EXPECT_EQ(groups, lettersAtoD);
}

TEST(Bank, FillingTwiceGivesTheSameBank) {
    Bank once = filledBank(), twice = filledBank();
    twice.fill();
    for (int level = 1; level <= 15; ++level)
        for (int n = 1; n <= kLevelCount[level]; ++n)
            EXPECT_EQ(once.cell(Table::Question, level, n), twice.cell(Table::Question, level, n));
}

} // namespace
} // namespace qzr::questions
