// The host's commentary: lines about the level, the lifelines used and the stake, drawn at random.
#include "autoplay/commentary.h"

#include <array>
#include <string>

#include "board/frm_src.h"

namespace qzr {

namespace {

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
    {1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 2, 4}, {1, 2, 5}, {1, 3, 5}, {2, 3, 4}, {2, 4, 5}, {2, 3, 5}, {3, 4, 5},
}};

std::string lifelineRemark(const FrmSrc& f, int question) {
    const int column = question <= 6 ? 0 : question <= 14 ? 1 : 2;
    return kLifelineRemarks[f.contestant.ll][column];
}

// A pick of n: 1..n, each equally likely.
int pick(FrmSrc& f, int n) { return static_cast<int>(f.svc.random.next() * n) + 1; }

std::string levelText(const FrmSrc& f) { return "You are at level " + f.lblQNo.caption() + "."; }

// One line from three: the level, the lifeline remark or the loss.
void oneLine(FrmSrc& f, const std::string& level, const std::string& remark, const std::string& loss) {
    const int p = pick(f, 3);
    f.host.hostMsg1 = p == 1 ? level : p == 2 ? remark : loss;
}

// Two lines, the pairs of level, remark and loss in that order.
void twoLines(FrmSrc& f, const std::string& level, const std::string& remark, const std::string& loss) {
    const int p = pick(f, 3);
    f.host.hostMsg1 = p == 3 ? remark : level;
    f.host.hostMsg2 = p == 1 ? remark : loss;
}

void topLines(FrmSrc& f, const std::string& remark) {
    const std::array<std::string, 5> remarks{
        "You are at level 15.",
        remark,
        "If you win at this level you will get Rs. 1 crore, but if you loose you will get Rs. 3,20,000/- only.",
        "You should have withdrawn the amount.",
        "No No No No No.....",
    };
    const auto& kept = kTopCombinations[pick(f, 10) - 1];
    f.host.hostMsg1 = remarks[kept[0] - 1];
    f.host.hostMsg2 = remarks[kept[1] - 1];
    f.host.hostMsg3 = remarks[kept[2] - 1];
}

void questionFiveLine(FrmSrc& f, const std::string& remark) {
    const int p = pick(f, 4);
    f.host.hostMsg1 = p == 1   ? "You are at level 5."
                 : p == 2 ? remark
                 : p == 3 ? " No No No No No....."
                          : "If you loose at this level, you will get Rs. 0.";
}

} // namespace

void lifeLine(FrmSrc& f) { f.contestant.ll = f.Image9.enabled() + f.Image10.enabled() + f.Image11.enabled(); }

void Generate(FrmSrc& f) {
    lifeLine(f);
    const int c = f.game.curLevel; // the contestant has already moved on: c - 1 is the question answered
    const int question = c - 1;
    if (question < 5 || question > 15) return;
    const std::string remark = lifelineRemark(f, question);
    if (question == 5) questionFiveLine(f, remark);
    else if (question == 6) oneLine(f, "You are at level 6 (Least Risk).", remark, kLoseTenThousand);
    else if (question <= 9) oneLine(f, levelText(f), remark, kLoseTenThousand);
    else if (question == 10) twoLines(f, "You are at level 10.", remark, kLoseTenThousand);
    else if (question == 11) twoLines(f, "You are at level 11 (Least Risk).", remark, kLoseAssured);
    else if (question <= 14) twoLines(f, levelText(f), remark, kLoseAssured);
    else topLines(f, remark);
}

} // namespace qzr
