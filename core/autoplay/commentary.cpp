// The host's commentary: lines about the level, the lifelines used and the stake, drawn at random.
#include "autoplay/commentary.h"

#include <array>
#include <string>

#include "board/game_board.h"

namespace qzr {

namespace {

using HostLines = GameBoard::HostLines;

const std::string kLoseTenThousand = "If you loose at this level, you will get Rs. 10,000.";
const std::string kLoseAssured = "If you loose at this level, you will get Rs. 3,20,000/-.";

// Remarks by lifelines left (0..3) and the question being answered: 5 and 6, 7 to 14, 15.
const std::array<std::array<const char*, 3>, 4> kLifelineRemarks{{
    {"Unfortunately all your lifelines have been used.", "Unfortunately all your lifelines have been used.",
     "All your lifelines have been used."},
    {"You have used two lifelines.", "You have used two lifelines.",
     "You have used two lifelines. You should have used all."},
    {"You have used just one lifeline. Intelligently played.", "You have used just one lifeline. Well played.",
     "You have used just one lifeline. You should have used all."},
    {"You haven't used any lifeline. Well Played.", "You haven't used any lifeline. Very Well Played.",
     "You haven't used any lifeline. WHY???"},
}};

// The three remarks kept at question 15 for each pick 1..10; remarks are numbered 1..5 and keep their order.
const std::array<std::array<int, 3>, 10> kTopCombinations{{
    {1, 2, 3},
    {1, 3, 4},
    {1, 4, 5},
    {1, 2, 4},
    {1, 2, 5},
    {1, 3, 5},
    {2, 3, 4},
    {2, 4, 5},
    {2, 3, 5},
    {3, 4, 5},
}};

std::string lifelineRemark(int lifelinesLeft, int question) {
    const int column = question <= 6 ? 0 : question <= 14 ? 1 : 2;
    return kLifelineRemarks[lifelinesLeft][column];
}

// A pick of n: 1..n, each equally likely.
int pick(RandomSource& random, int n) { return randomIndex(random, n) + 1; }

// One line from three: the level, the lifeline remark or the loss.
void oneLine(RandomSource& random, HostLines& h, const std::string& level, const std::string& remark,
             const std::string& loss) {
    const int p = pick(random, 3);
    h.line1 = p == 1 ? level : p == 2 ? remark : loss;
}

// Two lines, the pairs of level, remark and loss in that order.
void twoLines(RandomSource& random, HostLines& h, const std::string& level, const std::string& remark,
              const std::string& loss) {
    const int p = pick(random, 3);
    h.line1 = p == 3 ? remark : level;
    h.line2 = p == 1 ? remark : loss;
}

void topLines(RandomSource& random, HostLines& h, const std::string& remark) {
    const std::array<std::string, 5> remarks{
        "You are at level 15.",
        remark,
        "If you win at this level you will get Rs. 1 crore, but if you loose you will get Rs. 3,20,000/- only.",
        "You should have withdrawn the amount.",
        "No No No No No.....",
    };
    const auto& kept = kTopCombinations[pick(random, 10) - 1];
    h.line1 = remarks[kept[0] - 1];
    h.line2 = remarks[kept[1] - 1];
    h.line3 = remarks[kept[2] - 1];
}

void questionFiveLine(RandomSource& random, HostLines& h, const std::string& remark) {
    const int p = pick(random, 4);
    h.line1 = p == 1   ? "You are at level 5."
              : p == 2 ? remark
              : p == 3 ? " No No No No No....."
                       : "If you loose at this level, you will get Rs. 0.";
}

} // namespace

HostLines hostLines(RandomSource& random, HostLines h, int question, int lifelinesLeft, const std::string& shownNo) {
    if (question < 5 || question > 15) return h;
    const std::string remark = lifelineRemark(lifelinesLeft, question);
    const std::string level = "You are at level " + shownNo + ".";
    if (question == 5) questionFiveLine(random, h, remark);
    else if (question == 6) oneLine(random, h, "You are at level 6 (Least Risk).", remark, kLoseTenThousand);
    else if (question <= 9) oneLine(random, h, level, remark, kLoseTenThousand);
    else if (question == 10) twoLines(random, h, "You are at level 10.", remark, kLoseTenThousand);
    else if (question == 11) twoLines(random, h, "You are at level 11 (Least Risk).", remark, kLoseAssured);
    else if (question <= 14) twoLines(random, h, level, remark, kLoseAssured);
    else topLines(random, h, remark);
    return h;
}

void writeHostLines(GameBoard& f) {
    // The contestant has already moved on: curLevel - 1 is the question answered.
    f.host = hostLines(f.svc.random, f.host, f.game.curLevel - 1, f.lifelinesLeft(), f.questionNo.caption());
}

} // namespace qzr
