// Question drawing: reseeds, the range of each level, and the record's texts in the labels.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "fixture.h"
#include "questions/drawing.h"

namespace qzr {
namespace {

using questions::kLevelCount;
using questions::Table;
using test::Board;

const double kJustBelowOne = std::nextafter(1.0, 0.0);

// The labels hold record (level, n) whole.
void expectRecordShown(const GameBoard& f, int level, int n) {
    EXPECT_EQ(f.questionText.caption(), f.bank.cell(Table::Question, level, n)) << "level " << level << " no " << n;
    const Table answers[4] = {Table::AnsA, Table::AnsB, Table::AnsC, Table::AnsD};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.answerTexts[i].caption(), f.bank.cell(answers[i], level, n));
    EXPECT_EQ(f.correctLetter.caption(), f.bank.cell(Table::CorrectAns, level, n));
}

// Question 1 is drawn by the start delay, 5 s after the load.
TEST(DrawingTest, FirstQuestionReseedsOnceAndTakesOneOfThirty) {
    for (double r : {0.0, 0.5, kJustBelowOne}) {
        Board b;
        const GameBoard& f = b.form();
        b.advance(4999);
        b.random.push({r});
        const int reseeds = b.random.reseeds;
        b.advance(1);
        EXPECT_EQ(b.random.reseeds - reseeds, 1);
        EXPECT_TRUE(b.random.script.empty());
        EXPECT_EQ(f.game.drawnRecord, static_cast<int>(r * 30) + 1);
        expectRecordShown(f, 1, f.game.drawnRecord);
    }
}

// r = 0 gives record 1 of every level, r just below 1 its last record; the game shows the record drawn.
TEST(DrawingTest, RangeEndsAtEveryLevel) {
    for (double r : {0.0, kJustBelowOne}) {
        Board b;
        ScriptedRandom random;
        random.fallback = r;
        EXPECT_EQ(questions::drawFirstNumber(random, b.form().bank), r == 0.0 ? 1 : 30);
        for (int level = 2; level <= 15; ++level) {
            const int reseeds = random.reseeds;
            const int n = questions::drawNextNumber(random, b.form().bank, level, 1);
            EXPECT_EQ(random.reseeds - reseeds, 3);
            EXPECT_EQ(n, r == 0.0 ? 1 : kLevelCount[level]) << "level " << level;
        }
    }
    for (int level = 2; level <= 15; ++level) {
        for (int n : {1, kLevelCount[level]}) {
            Board b;
            b.playTo(level, n);
            EXPECT_EQ(b.form().game.drawnRecord, n);
            expectRecordShown(b.form(), level, n);
            EXPECT_EQ(b.form().questionNo.caption(), std::to_string(level));
        }
    }
}

TEST(DrawingTest, EveryNumberOfLevelFiveOccursAndNoOther) {
    Board b;
    ScriptedRandom random;
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        random.push({u(gen)});
        seen.insert(questions::drawNextNumber(random, b.form().bank, 5, 1));
    }
    EXPECT_EQ(seen.size(), 58u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 58);
}

// At level 1 (a person's right answer before the contestant chose) the question on screen comes again.
TEST(DrawingTest, NextDrawAtLevelOneKeepsTheRecord) {
    Board b;
    ScriptedRandom random{0.9};
    const int reseeds = random.reseeds;
    EXPECT_EQ(questions::drawNextNumber(random, b.form().bank, 1, 13), 13);
    EXPECT_EQ(random.draws, 0) << "no number is drawn at level 1";
    EXPECT_EQ(random.reseeds - reseeds, 3);
}

// From level 2 on, every run draws afresh, even when the level has not changed since the last draw.
TEST(DrawingTest, NextDrawTwiceAtLevelSevenDrawsTwice) {
    Board b;
    ScriptedRandom random{0.0, kJustBelowOne};
    const int first = questions::drawNextNumber(random, b.form().bank, 7, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(questions::drawNextNumber(random, b.form().bank, 7, first), kLevelCount[7]);
}

} // namespace
} // namespace qzr
