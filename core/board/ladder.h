// The prize ladder: rung captions, amounts, assured levels, prize-label values and rung colours.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "forms/control.h"

namespace qzr::ladder {

inline constexpr std::array<int64_t, 15> kAmount{1000,   2000,   3000,   5000,    10000,   20000,   40000,   80000,
                                                 160000, 320000, 640000, 1250000, 2500000, 5000000, 10000000};

// Amount of question n (1..15); 0 outside.
int64_t amount(int n);
// Caption of the rung of question n: the number, 16 blanks (14 after two digits) and the amount.
std::string rungCaption(int n);

// The four prize labels while question n is on screen (n = 16: the top prize won).
struct PrizeLabels {
    std::string qNo, total, assured, forAmount;
};
PrizeLabels prizeLabels(int n);

// What the contestant takes home.
int64_t payAfterWrong(int n);    // wrong answer at question n
int64_t payAfterWithdraw(int n); // withdrawal at question n

// Rung colours by font colour combination (1, 2, anything else as 3), for question n on screen.
Color baseColor(int16_t fontColor, int n);
Color highlightColor(int16_t fontColor, int n);

// The ladder after a person's wrong lock-in.
inline constexpr Color kLossBase{255, 110, 0};
inline constexpr Color kLossAssured{255, 255, 255};
inline constexpr Color kLossRung{255, 160, 50};
// Index of the assured rung reached after losing question n, or -1 for none.
int lossAssuredRung(int n);

} // namespace qzr::ladder
