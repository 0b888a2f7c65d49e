// The bank with question packs: the Questions setting, the merge per level with its fallback, the drawing
// reaching pack records, and the whole load from the user's pack folder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixture.h"
#include "memory_settings_store.h"
#include "questions/drawing.h"
#include "scripted_random.h"
#include "questions/merged_bank.h"
#include "saver/question_loading.h"
#include "settings/settings.h"
#include "temp_folder.h"

namespace qzr::questions {
namespace {

using test::Board;
using test::ScopedEnv;
using test::TempFolder;

PackQuestion mine(int level, const std::string& question, const std::string& correct = "B") {
    return {level, {question, {"W", "X", "Y", "Z"}, correct}};
}

Bank builtIn() {
    Bank b;
    b.fill();
    return b;
}

// Every cell of two banks, level by level.
void expectSameBank(const Bank& a, const Bank& b) {
    for (int level = 0; level <= 16; ++level) {
        ASSERT_EQ(a.count(level), b.count(level)) << level;
        for (int n = 0; n <= a.count(level) + 1; ++n)
            for (Table t : {Table::Question, Table::AnsA, Table::AnsB, Table::AnsC, Table::AnsD, Table::CorrectAns})
                ASSERT_EQ(a.cell(t, level, n), b.cell(t, level, n)) << level << " " << n;
    }
}

TEST(MergedBankTest, StoredTextChoosesTheSource) {
    const std::pair<const char*, QuestionSource> cases[] = {
        {"1", QuestionSource::BuiltIn},     {"2", QuestionSource::BuiltInAndMine},   {"3", QuestionSource::MineOnly},
        {" 3 ", QuestionSource::MineOnly},  {"2.0", QuestionSource::BuiltInAndMine}, {"", QuestionSource::BuiltIn},
        {"mine", QuestionSource::BuiltIn},  {"0", QuestionSource::BuiltIn},          {"4", QuestionSource::BuiltIn},
        {"99999", QuestionSource::BuiltIn},
    };
    for (auto [text, source] : cases) EXPECT_EQ(saver::questionSource(text), source) << '"' << text << '"';
    MemorySettingsStore empty;
    EXPECT_EQ(saver::questionSource(settings::read(empty, settings::Questions)), QuestionSource::BuiltIn);
}

TEST(MergedBankTest, BuiltInAndMineAppendsPackRecordsPerLevel) {
    Bank bank;
    fillMerged(bank, QuestionSource::BuiltInAndMine, {mine(3, "P1"), mine(15, "P2"), mine(3, "P3", "D")});
    const Bank plain = builtIn();
    for (int level = 1; level <= 15; ++level) {
        const int extra = level == 3 ? 2 : level == 15 ? 1 : 0;
        EXPECT_EQ(bank.count(level), kLevelCount[level] + extra) << level;
        for (int n = 1; n <= kLevelCount[level]; ++n)
            ASSERT_EQ(bank.cell(Table::Question, level, n), plain.cell(Table::Question, level, n));
    }
    EXPECT_EQ(bank.cell(Table::Question, 3, 36), "P1");
    EXPECT_EQ(bank.cell(Table::Question, 3, 37), "P3");
    EXPECT_EQ(bank.cell(Table::CorrectAns, 3, 37), "D");
    EXPECT_EQ(bank.cell(Table::AnsC, 15, 36), "Y");
    EXPECT_EQ(bank.cell(Table::Question, 3, 38), "");
}

TEST(MergedBankTest, MineOnlyFallsBackToBuiltInForALevelLeftEmpty) {
    Bank bank;
    fillMerged(bank, QuestionSource::MineOnly, {mine(1, "P1"), mine(2, "P2"), mine(1, "P3")});
    const Bank plain = builtIn();
    EXPECT_EQ(bank.count(1), 2);
    EXPECT_EQ(bank.cell(Table::Question, 1, 2), "P3");
    EXPECT_EQ(bank.count(2), 1);
    for (int level = 3; level <= 15; ++level) {
        ASSERT_EQ(bank.count(level), kLevelCount[level]) << level;
        EXPECT_EQ(bank.cell(Table::Question, level, 1), plain.cell(Table::Question, level, 1));
    }
    Bank none;
    fillMerged(none, QuestionSource::MineOnly, {});
    expectSameBank(none, plain);
}

TEST(MergedBankTest, BuiltInIgnoresPacksAndRefillsAsBefore) {
    Bank bank;
    fillMerged(bank, QuestionSource::MineOnly, {mine(1, "P1")});
    fillMerged(bank, QuestionSource::BuiltIn, {mine(1, "P1")});
    expectSameBank(bank, builtIn());
}

// The bank points at its records' texts: short texts live inside their strings, so neither adding many records
// nor moving the bank may leave a pointer behind.
TEST(MergedBankTest, PackTextsStayPutAsTheBankGrowsAndMoves) {
    std::vector<PackQuestion> packs;
    for (int i = 0; i < 3000; ++i)
        packs.push_back(mine(1 + i % 15, (i % 2 ? "Q" : "A question long enough to live on the heap, number ") +
                                             std::to_string(i)));
    Bank bank;
    fillMerged(bank, QuestionSource::MineOnly, packs);
    Bank moved = std::move(bank);
    Bank assigned;
    assigned.fill();
    assigned = std::move(moved);
    for (int i = 0; i < 3000; ++i) {
        const int level = 1 + i % 15, n = 1 + i / 15;
        ASSERT_EQ(assigned.cell(Table::Question, level, n), packs[static_cast<size_t>(i)].entry.question) << i;
        ASSERT_EQ(assigned.cell(Table::AnsD, level, n), "Z") << i;
    }
}

// The drawing rule Int(r × count) + 1 over the merged level: the numbers past the built-in ones are the packs'.
TEST(MergedBankTest, DrawingReachesPackRecords) {
    Bank bank;
    fillMerged(bank, QuestionSource::BuiltInAndMine, {mine(1, "Mine at 1", "C"), mine(7, "Mine at 7", "D")});
    const double kJustBelowOne = std::nextafter(1.0, 0.0);
    ScriptedRandom random;

    random.push({kJustBelowOne}); // Int(r × 31) + 1 = 31
    const int first = questions::drawFirstNumber(random, bank);
    EXPECT_EQ(first, 31);
    EXPECT_EQ(bank.cell(Table::Question, 1, first), "Mine at 1");
    EXPECT_EQ(bank.cell(Table::CorrectAns, 1, first), "C");

    random.push({54.5 / 55, 53.5 / 55}); // 55 records: number 55 is the pack's, 54 the last built-in one
    const int mineAt7 = questions::drawNextNumber(random, bank, 7, first);
    EXPECT_EQ(mineAt7, 55);
    EXPECT_EQ(bank.cell(Table::Question, 7, mineAt7), "Mine at 7");
    EXPECT_EQ(bank.cell(Table::AnsD, 7, mineAt7), "Z");
    const int builtIn54 = questions::drawNextNumber(random, bank, 7, mineAt7);
    EXPECT_EQ(builtIn54, 54);
    EXPECT_EQ(bank.cell(Table::Question, 7, builtIn54), builtIn().cell(Table::Question, 7, 54));
}

TEST(MergedBankTest, DrawingOnAPackOnlyLevelAndOnItsFallback) {
    Bank bank;
    fillMerged(bank, QuestionSource::MineOnly, {mine(2, "Only one"), mine(4, "First"), mine(4, "Second")});
    ScriptedRandom random;
    for (double r : {0.0, 0.5, 0.999}) {
        random.push({r});
        EXPECT_EQ(bank.cell(Table::Question, 2, questions::drawNextNumber(random, bank, 2, 1)), "Only one") << r;
    }
    random.push({0.49, 0.5});
    EXPECT_EQ(bank.cell(Table::Question, 4, questions::drawNextNumber(random, bank, 4, 1)), "First");
    EXPECT_EQ(bank.cell(Table::Question, 4, questions::drawNextNumber(random, bank, 4, 1)), "Second");
    random.push({0.999}); // level 5 has no pack record: the built-in range of 58
    const int n = questions::drawNextNumber(random, bank, 5, 1);
    EXPECT_EQ(n, 58);
    EXPECT_EQ(bank.cell(Table::Question, 5, n), builtIn().cell(Table::Question, 5, 58));
}

// The game screen's hook: the setting from the store, the packs from $XDG_DATA_HOME/qzr/questions.
TEST(MergedBankTest, LoadFromTheStoreAndTheUsersFolder) {
    TempFolder t;
    t.write("qzr/questions/b.csv", "level,question,a,b,c,d,correct\n1,From b?,W,X,Y,Z,A\n16,Bad?,W,X,Y,Z,A\n");
    t.write("qzr/questions/a.csv", "level,question,a,b,c,d,correct\n1,From a?,W,X,Y,Z,A\n");
    ScopedEnv xdg("XDG_DATA_HOME", t.path.c_str());
    const std::string folder = (t.path / "qzr" / "questions").string();

    struct Case {
        const char* stored;
        int levelOneCount;
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases = {
        {nullptr, 30, {}},
        {"1", 30, {}},
        {"x", 30, {}},
        {"2", 32, {folder + "/b.csv:3: level 16 is outside 1 to 15"}},
        {"3", 2, {folder + "/b.csv:3: level 16 is outside 1 to 15"}},
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        if (c.stored) store.set("Questions", c.stored);
        std::vector<std::string> reported;
        Bank bank;
        saver::loadQuestions(bank, store, [&](const std::string& line) { reported.push_back(line); });
        EXPECT_EQ(bank.count(1), c.levelOneCount) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(reported, c.reported) << (c.stored ? c.stored : "missing");
        if (c.levelOneCount == 2) {
            EXPECT_EQ(bank.cell(Table::Question, 1, 1), "From a?") << "files in name order";
            EXPECT_EQ(bank.count(2), kLevelCount[2]);
        }
        EXPECT_EQ(store.writes, 0);
    }
}

// Two monitors, two game screens: the packs are read and their problems said once, and both banks show the
// same texts, held once.
TEST(MergedBankTest, TheScreensOfOneRunShareOneRead) {
    TempFolder t;
    t.write("qzr/questions/a.csv", "level,question,a,b,c,d,correct\n1,From a?,W,X,Y,Z,A\n16,Bad?,W,X,Y,Z,A\n");
    ScopedEnv xdg("XDG_DATA_HOME", t.path.c_str());
    MemorySettingsStore store;
    store.set("Questions", "3");
    std::vector<std::string> reported;
    auto report = [&](const std::string& line) { reported.push_back(line); };
    RunBanks run;
    Bank first, second;
    saver::loadQuestions(first, store, report, &run);
    t.write("qzr/questions/b.csv", "level,question,a,b,c,d,correct\n1,From b?,W,X,Y,Z,A\n"); // not seen this run
    saver::loadQuestions(second, store, report, &run);
    EXPECT_EQ(reported.size(), 1u);
    ASSERT_EQ(second.count(1), 1);
    EXPECT_EQ(second.cell(Table::Question, 1, 1), "From a?");
    EXPECT_EQ(first.cell(Table::Question, 1, 1).data(), second.cell(Table::Question, 1, 1).data());

    // The first screen's bank goes; the texts stay for the second. A changed choice reads the packs again.
    first = Bank();
    EXPECT_EQ(second.cell(Table::AnsA, 1, 1), "W");
    store.set("Questions", "2");
    Bank third;
    saver::loadQuestions(third, store, report, &run);
    EXPECT_EQ(third.count(1), kLevelCount[1] + 2);
    EXPECT_EQ(reported.size(), 2u);
}

} // namespace
} // namespace qzr::questions
