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
        {9, 3, "Which continent has the majority of the seven wonders of the world?", "Europe", "Asia", "North America",
         "South America", "A"},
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
        return std::all_of(s.begin(), s.end(),
                           [](char c) { return c >= 0x20 && c < 0x7f && c != ';' && c != '"' && c != '\\'; });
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

// Letters and digits only count as a word's letters: "the Sun's spectrum" names "The Sun", "Asian" does not name "Asia".
bool namesAsWord(const std::string& text, const std::string& phrase) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    const std::string t = lower(text), p = lower(phrase);
    for (size_t at = t.find(p); at != std::string::npos; at = t.find(p, at + 1))
        if ((at == 0 || !wordChar(t[at - 1])) && (at + p.size() == t.size() || !wordChar(t[at + p.size()])))
            return true;
    return false;
}

// Answers too short or too plain to give anything away: numbers in digits or words, letters, short words.
bool tellsNothing(const std::string& answer) {
    static const std::set<std::string> numberWords{"one",   "two",   "three", "four", "five",   "six",
                                                   "seven", "eight", "nine",  "ten",  "eleven", "twelve"};
    const std::string key = plainKey(answer);
    const bool digits = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return std::isdigit(c); });
    return answer.size() < 4 || digits || numberWords.count(key) > 0;
}

TEST(Bank, AnswerNamedInAQuestionIsFoundAsAWholeWordOrPhrase) {
    const struct {
        const char *answer, *question;
        bool givenAway;
    } cases[] = {
        {"Ravana", "On which festival are huge effigies of Ravana burnt?", true},
        {"The Sun", "Which element was first found in the Sun's spectrum?", true},
        {"Mount Everest", "Who first climbed MOUNT EVEREST?", true},
        {"Ganga", "Which rivers meet to form the Ganga", true},
        {"Asia", "Who won the 100 m at the 1951 Asian Games?", false},
        {"Earth", "Which relics were unearthed at Lothal?", false},
        {"Mount Everest", "Which mountain is called Everest in English?", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesAsWord(c.question, c.answer), c.givenAway) << c.answer << " / " << c.question;

    for (const char* plain : {"A", "Gas", "1973", "281", "Seven", "Four"}) EXPECT_TRUE(tellsNothing(plain)) << plain;
    for (const char* telling : {"Lead", "Tiger", "K2 peak", "Seven Sisters"})
        EXPECT_FALSE(tellsNothing(telling)) << telling;
}

// A record's correct answer must not stand in another record's question: whoever has seen that question is
// handed the answer, or a strong hint to it. The few mentions below are harmless: a country, a continent, a state,
// a language or a sport named in passing, or a word inside a proper name, none of which says what the other record asks.
struct Harmless {
    const char* answer;
    std::vector<Place> questions; // where the answer may stand, none listed: anywhere
    const char* why;
};
const Harmless harmless[] = {
    {"India", {}, "the bank's home country, named in passing in most questions (its own record asks for a time zone)"},
    {"Cricket", {}, "a sport named in passing (its own record asks what Sachin Tendulkar plays)"},
    {"Football",
     {{12, 21}, {15, 26}, {15, 34}},
     "India's Olympic football team: nothing on the Durand Cup or the Santosh Trophy"},
    {"Badminton", {{6, 28}, {9, 14}}, "Saina Nehwal's sport, the All England: nothing on the Thomas Cup"},
    {"Chess", {{7, 15}, {11, 18}}, "chess grandmasters, while the other record asks where a king is checkmated"},
    {"Australia", {{5, 14}, {7, 54}, {15, 26}}, "a country named in passing"},
    {"Pakistan", {{5, 31}, {6, 19}, {7, 4}}, "a country named in passing"},
    {"Nepal", {{11, 12}}, "a neighbour named in passing, not the Kangchenjunga border"},
    {"Brazil", {{7, 38}}, "a country whose currency is asked, not its size"},
    {"Europe", {{5, 48}, {6, 2}}, "a continent named in passing, not the seven wonders"},
    {"Asia", {{5, 22}}, "a continent named in passing, not the largest one"},
    {"Gujarat", {{13, 2}}, "a sultanate's fleet at Diu, nothing on Garba or coastlines"},
    {"Rajasthan", {{2, 27}}, "the state of the Pink City, nothing on area or Panchayati Raj"},
    {"Andhra Pradesh", {{13, 5}, {14, 10}}, "a state named in passing, nothing on Kuchipudi"},
    {"Odisha", {{6, 41}, {13, 11}}, "a state named in passing, nothing on Chilika or the Tropic of Cancer"},
    {"Tamil", {{14, 18}, {14, 42}}, "the language of two works, nothing on the first classical language"},
    {"England", {{9, 14}}, "inside the name All England Championship"},
    {"East", {{11, 3}}, "inside the name East India Company"},
    {"Elephant", {{2, 16}}, "Ganesha's head, nothing on the largest land animal"},
    {"Brain", {{6, 49}}, "a part of the brain, nothing on which cells live longest"},
};

TEST(Bank, NoQuestionNamesAnotherRecordsAnswer) {
    auto allowed = [](const std::string& answer, Place question) {
        for (const Harmless& h : harmless)
            if (h.answer == answer &&
                (h.questions.empty() || std::count(h.questions.begin(), h.questions.end(), question)))
                return true;
        return false;
    };
    std::vector<std::string> givenAway;
    std::set<std::pair<std::string, Place>> harmlessSeen;
    for (const Record& r : records()) {
        const std::string answer = r.answers[r.correct[0] - 'A'];
        if (tellsNothing(answer)) continue;
        for (const Record& q : records()) {
            if (&q == &r || !namesAsWord(q.question, answer)) continue;
            if (allowed(answer, {q.level, q.number})) {
                harmlessSeen.insert({answer, {q.level, q.number}});
                continue;
            }
            givenAway.push_back(answer + " (answer of " + std::to_string(r.level) + "/" + std::to_string(r.number) +
                                ") in question " + std::to_string(q.level) + "/" + std::to_string(q.number) + ": " +
                                q.question);
        }
    }
    EXPECT_EQ(givenAway, std::vector<std::string>{});
    // An entry that no longer matches anything would let a later give-away through unseen.
    for (const Harmless& h : harmless) {
        const bool anywhere =
            h.questions.empty() && std::any_of(harmlessSeen.begin(), harmlessSeen.end(),
                                               [&](const auto& seen) { return seen.first == h.answer; });
        EXPECT_TRUE(anywhere || !h.questions.empty()) << h.answer;
        for (Place question : h.questions)
            EXPECT_TRUE(harmlessSeen.count({h.answer, question}))
                << h.answer << " " << question.first << "/" << question.second;
    }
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
