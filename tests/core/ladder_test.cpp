// The prize ladder: rung captions, prize labels per question, what a game pays, rung colours.
#include <gtest/gtest.h>

#include "board/ladder.h"

namespace qzr::ladder {
namespace {

TEST(Ladder, RungCaptionsKeepTheirExactBlanks) {
    EXPECT_EQ(rungCaption(1), "1                1000");
    EXPECT_EQ(rungCaption(5), "5                10000");
    EXPECT_EQ(rungCaption(9), "9                160000");
    EXPECT_EQ(rungCaption(10), "10              320000");
    EXPECT_EQ(rungCaption(15), "15              10000000");
}

TEST(Ladder, PrizeLabelsPerQuestion) {
    const struct {
        int n;
        const char *qNo, *total, *assured, *forAmount;
    } cases[] = {
        {1, "1", "0", "0", "1000"},
        {2, "2", "1000", "0", " Rs. 2000/-"},
        {5, "5", "5000", "0", " Rs. 10000/-"},
        {6, "6", "10000", "10000", " Rs. 20000/-"},
        {10, "10", "160000", "10000", " Rs. 320000/-"},
        {11, "11", "320000", "320000", " Rs. 640000/-"},
        {12, "12", "640000", "320000", " Rs. 1250000/-"},
        {15, "15", "5000000", "320000", " Rs. 10000000/-"},
        {16, "15", "10000000", "10000000", " Rs. 10000000/-"},
    };
    for (const auto& c : cases) {
        PrizeLabels p = prizeLabels(c.n);
        EXPECT_EQ(p.qNo, c.qNo) << c.n;
        EXPECT_EQ(p.total, c.total) << c.n;
        EXPECT_EQ(p.assured, c.assured) << c.n;
        EXPECT_EQ(p.forAmount, c.forAmount) << c.n;
    }
}

TEST(Ladder, WhatAGamePays) {
    const struct {
        int n;
        int64_t wrong, withdraw;
    } cases[] = {{1, 0, 0},           {5, 0, 5000},         {6, 10000, 10000},
                 {10, 10000, 160000}, {11, 320000, 320000}, {15, 320000, 5000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(payAfterWrong(c.n), c.wrong) << c.n;
        EXPECT_EQ(payAfterWithdraw(c.n), c.withdraw) << c.n;
    }
}

TEST(Ladder, RungColoursByCombination) {
    const Color orange1{255, 110, 0}, orange{255, 128, 0}, white{255, 255, 255}, pink{255, 128, 255};
    const struct {
        int16_t fc;
        int n;
        Color base, highlight;
    } cases[] = {
        {1, 1, orange1, white}, {1, 2, orange, white}, {2, 1, white, orange1}, {2, 7, white, orange},
        {3, 1, pink, white},    {0, 4, pink, white},   {9, 1, pink, white},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(baseColor(c.fc, c.n), c.base) << c.fc << " " << c.n;
        EXPECT_EQ(highlightColor(c.fc, c.n), c.highlight) << c.fc << " " << c.n;
    }
}

TEST(Ladder, AssuredRungAfterALoss) {
    EXPECT_EQ(lossAssuredRung(5), -1);
    EXPECT_EQ(lossAssuredRung(6), 4);
    EXPECT_EQ(lossAssuredRung(10), 4);
    EXPECT_EQ(lossAssuredRung(11), 9);
}

} // namespace
} // namespace qzr::ladder
