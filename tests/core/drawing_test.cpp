// Question drawing: reseeds, the range of each level, and the record's texts in the labels.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "fixture.h"
#include "game/question.h"

namespace qzr {
namespace {

using questions::kLevelCount;
using questions::Table;
using test::Board;

const double kJustBelowOne = std::nextafter(1.0, 0.0);

// The labels hold record (level, n) whole.
void expectRecordShown(GameBoard& f, int level, int n) {
    EXPECT_EQ(f.questionText.caption(), f.bank.cell(Table::Question, level, n)) << "level " << level << " no " << n;
    const Table answers[4] = {Table::AnsA, Table::AnsB, Table::AnsC, Table::AnsD};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.answerTexts[i].caption(), f.bank.cell(answers[i], level, n));
    EXPECT_EQ(f.correctLetter.caption(), f.bank.cell(Table::CorrectAns, level, n));
}

TEST(DrawingTest, FirstQuestionReseedsOnceAndTakesOneOfThirty) {
    for (double r : {0.0, 0.5, kJustBelowOne}) {
        Board b;
        GameBoard& f = b.f();
        b.random.push({r});
        const int reseeds = b.random.reseeds;
        drawFirstQuestion(f);
        EXPECT_EQ(b.random.reseeds - reseeds, 1);
        EXPECT_EQ(f.game.drawnRecord, static_cast<int>(r * 30) + 1);
        expectRecordShown(f, 1, f.game.drawnRecord);
    }
}

// r = 0 gives record 1 of every level, r just below 1 its last record.
TEST(DrawingTest, RangeEndsAtEveryLevel) {
    for (double r : {0.0, kJustBelowOne}) {
        Board b;
        GameBoard& f = b.f();
        b.random.fallback = r;
        drawFirstQuestion(f);
        EXPECT_EQ(f.game.drawnRecord, r == 0.0 ? 1 : 30);
        for (int level = 2; level <= 15; ++level) {
            f.game.curLevel = static_cast<int16_t>(level);
            const int reseeds = b.random.reseeds;
            drawNextQuestion(f);
            EXPECT_EQ(b.random.reseeds - reseeds, 3);
            EXPECT_EQ(f.game.drawnRecord, r == 0.0 ? 1 : kLevelCount[level]) << "level " << level;
            expectRecordShown(f, level, f.game.drawnRecord);
            EXPECT_EQ(f.questionNo.caption(), std::to_string(level));
        }
    }
}

TEST(DrawingTest, EveryNumberOfLevelFiveOccursAndNoOther) {
    Board b;
    GameBoard& f = b.f();
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::set<int> seen;
    f.game.curLevel = 5;
    for (int i = 0; i < 3000; ++i) {
        b.random.push({u(gen)});
        drawNextQuestion(f);
        seen.insert(f.game.drawnRecord);
    }
    EXPECT_EQ(seen.size(), 58u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 58);
}

// At level 1 (a person's right answer before the contestant chose) the question on screen comes again.
TEST(DrawingTest, NextDrawAtLevelOneKeepsTheRecord) {
    Board b;
    GameBoard& f = b.f();
    b.random.push({0.4});
    drawFirstQuestion(f);
    const int kept = f.game.drawnRecord;
    const std::string question = f.questionText.caption();
    f.game.curLevel = 1;
    b.random.push({0.9});
    const int draws = b.random.draws;
    drawNextQuestion(f);
    EXPECT_EQ(b.random.draws, draws) << "no number is drawn at level 1";
    EXPECT_EQ(f.game.drawnRecord, kept);
    EXPECT_EQ(f.questionText.caption(), question);
    EXPECT_EQ(f.questionNo.caption(), "1");
}

// From level 2 on, every run draws afresh, even when the level has not changed since the last draw.
TEST(DrawingTest, NextDrawTwiceAtLevelSevenDrawsTwice) {
    Board b;
    GameBoard& f = b.f();
    f.game.curLevel = 7;
    b.random.push({0.0, kJustBelowOne});
    drawNextQuestion(f);
    EXPECT_EQ(f.game.drawnRecord, 1);
    drawNextQuestion(f);
    EXPECT_EQ(f.game.drawnRecord, kLevelCount[7]);
    expectRecordShown(f, 7, kLevelCount[7]);
    EXPECT_EQ(f.questionNo.caption(), "7");
}

} // namespace
} // namespace qzr
