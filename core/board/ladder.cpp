// Prize tables of the ladder.
#include "board/ladder.h"

namespace qzr::ladder {

namespace {
// The question whose amount is assured while question n is played: 10 past ten, 5 past five, else none (0).
int assuredQuestion(int n) { return n > 10 ? 10 : n > 5 ? 5 : 0; }
} // namespace

int64_t amount(int n) { return n >= 1 && n <= 15 ? kAmount[n - 1] : 0; }

std::string rungCaption(int n) {
    std::string number = std::to_string(n);
    return number + std::string(n < 10 ? 16 : 14, ' ') + std::to_string(amount(n));
}

PrizeLabels prizeLabels(int n) {
    if (n >= 16) return {"15", "10000000", "10000000", " Rs. 10000000/-"};
    std::string forText = n == 1 ? "1000" : " Rs. " + std::to_string(amount(n)) + "/-";
    return {std::to_string(n), std::to_string(amount(n - 1)), std::to_string(payAfterWrong(n)), forText};
}

int64_t payAfterWrong(int n) { return amount(assuredQuestion(n)); }

int64_t payAfterWithdraw(int n) { return amount(n - 1); }

Color baseColor(int16_t fontColor, int n) {
    switch (fontColor) {
    case 1: return n == 1 ? Color{255, 110, 0} : Color{255, 128, 0};
    case 2: return {255, 255, 255};
    default: return {255, 128, 255};
    }
}

Color highlightColor(int16_t fontColor, int n) {
    if (fontColor == 2) return n == 1 ? Color{255, 110, 0} : Color{255, 128, 0};
    return {255, 255, 255};
}

int lossAssuredRung(int n) { return assuredQuestion(n) - 1; }

} // namespace qzr::ladder
