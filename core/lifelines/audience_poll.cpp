// The audience poll: 100 random votes leaning to the correct answer, and the bars of the poll panel.
#include "lifelines/audience_poll.h"

#include <array>
#include <string>

#include "board/frm_src.h"
#include "ui/theme.h"

namespace qzr {

namespace {
int& share(FrmSrc& f, int i) { return *std::array<int*, 4>{&f.poll.adA, &f.poll.adB, &f.poll.adC, &f.poll.add}[i]; }

void castVotes(FrmSrc& f) {
    for (int i = 0; i < 4; ++i) share(f, i) = 0;
    for (f.poll.adI = 1; f.poll.adI <= 100; ++f.poll.adI) {
        f.poll.adVar = static_cast<int>(f.svc.random.next() * 4) + 1;
        ++share(f, f.poll.adVar - 1);
    }
}

// The correct answer gains 3k and every other loses k; k shrinks as the level rises. A share pushed
// below 0 is taken back from the correct answer, so the total stays 100.
void biasTowardsCorrect(FrmSrc& f) {
    f.poll.adLevel = f.game.curLevel;
    const int correct = indexOf(f.lblCorrect.caption());
    if (correct < 0) return;
    const int k = static_cast<int>(f.svc.random.next() * (25 - f.poll.adLevel));
    f.poll.adIncr = 4 * k;
    const int unit = f.poll.adIncr / 4;
    share(f, correct) += f.poll.adIncr - unit;
    for (int i = 0; i < 4; ++i)
        if (i != correct) share(f, i) -= unit;
    for (int i = 0; i < 4; ++i) {
        if (i == correct || share(f, i) >= 0) continue;
        share(f, correct) += share(f, i);
        share(f, i) = 0;
    }
}

// After fifty-fifty the earlier removed answer's votes go to the earlier kept answer, the later to the later.
void moveRemovedVotes(FrmSrc& f) {
    std::array<int, 4> removed{}, kept{};
    int nRemoved = 0, nKept = 0;
    for (int i = 0; i < 4; ++i) {
        if (f.bar(i).enabled()) kept[nKept++] = i;
        else removed[nRemoved++] = i;
    }
    if (nRemoved != 2) return;
    for (int j = 0; j < 2; ++j) {
        share(f, kept[j]) += share(f, removed[j]);
        share(f, removed[j]) = 0;
    }
}

// Leader: ties go to the earlier letter. Runner-up: the first letter of the leader's order, replaced
// only by a strictly larger share (a D leader looks at A, C, B in that order).
void findLeaders(FrmSrc& f) {
    int lead = 0;
    for (int i = 1; i < 4; ++i)
        if (share(f, i) > share(f, lead)) lead = i;
    static const std::array<std::array<int, 3>, 4> runnerUpOrder{{{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 2, 1}}};
    const auto& order = runnerUpOrder[lead];
    int second = order[0];
    for (int j = 1; j < 3; ++j)
        if (share(f, order[j]) > share(f, second)) second = order[j];
    f.poll.Max1 = share(f, lead);
    f.poll.Max1Chr = letterOf(lead);
    f.poll.Max2 = share(f, second);
    f.poll.Max2Chr = letterOf(second);
}

// Bar heights and tops are set in design twips, not scaled: every black bar ends at 1460, every
// coloured one at 1500, like the axes of the panel, which keep their design end points too.
void drawBars(FrmSrc& f) {
    const std::array<Control*, 4> black{&f.Shape1, &f.Shape2, &f.Shape3, &f.Shape4};
    const std::array<Control*, 4> coloured{&f.Shape5, &f.Shape6, &f.Shape7, &f.Shape8};
    for (int i = 0; i < 4; ++i) {
        const double h = 10.0 * share(f, i);
        black[i]->setHeight(h);
        black[i]->setTop(1460 - h);
        coloured[i]->setHeight(h);
        coloured[i]->setTop(1500 - h);
    }
}
} // namespace

// Draws from the source without reseeding: 100 votes, then the bias unit.
void Aud_Poll(FrmSrc& f) {
    castVotes(f);
    biasTowardsCorrect(f);
    moveRemovedVotes(f);
    findLeaders(f);
}

void useAudiencePoll(FrmSrc& f) {
    f.Image11.setPicture(usedLifelinePicture(f.options.background, Lifeline::Audience));
    f.Image11.setEnabled(false);
    Aud_Poll(f);
    drawBars(f);
    const std::array<Control*, 4> numbers{&f.Label10, &f.Label11, &f.Label12, &f.Label13};
    for (int i = 0; i < 4; ++i) numbers[i]->setCaption(std::to_string(share(f, i)));
    f.Frame1.setVisible(true);
}

} // namespace qzr
