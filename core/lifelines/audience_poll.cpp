// The audience poll: 100 random votes leaning to the correct answer, and the bars of the poll panel.
#include "lifelines/audience_poll.h"

#include "board/game_board.h"
#include "ui/theme.h"

namespace qzr {

namespace poll {
namespace {
void castVotes(RandomSource& random, Result& r) {
    r.shares = {};
    for (int voter = 0; voter < 100; ++voter) ++r.shares[randomIndex(random, 4)];
}

// The correct answer gains 3k and every other loses k; k shrinks as the level rises. A share pushed
// below 0 is taken back from the correct answer, so the total stays 100.
void biasTowardsCorrect(RandomSource& random, int level, int correct, Result& r) {
    if (correct < 0) return;
    const int unit = randomIndex(random, 25 - level);
    auto& s = r.shares;
    s[correct] += 3 * unit;
    for (int i = 0; i < 4; ++i)
        if (i != correct) s[i] -= unit;
    for (int i = 0; i < 4; ++i) {
        if (i == correct || s[i] >= 0) continue;
        s[correct] += s[i];
        s[i] = 0;
    }
}

// After fifty-fifty the earlier removed answer's votes go to the earlier kept answer, the later to the later.
void moveRemovedVotes(const std::array<bool, 4>& offered, Result& r) {
    std::array<int, 4> removed{}, kept{};
    int nRemoved = 0, nKept = 0;
    for (int i = 0; i < 4; ++i) {
        if (offered[i]) kept[nKept++] = i;
        else removed[nRemoved++] = i;
    }
    if (nRemoved != 2) return;
    for (int j = 0; j < 2; ++j) {
        r.shares[kept[j]] += r.shares[removed[j]];
        r.shares[removed[j]] = 0;
    }
}

// Leader: ties go to the earlier letter. Runner-up: the first letter of the leader's order, replaced
// only by a strictly larger share (a D leader looks at A, C, B in that order).
void findLeaders(Result& r) {
    const auto& s = r.shares;
    int lead = 0;
    for (int i = 1; i < 4; ++i)
        if (s[i] > s[lead]) lead = i;
    static const std::array<std::array<int, 3>, 4> runnerUpOrder{{{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 2, 1}}};
    const auto& order = runnerUpOrder[lead];
    int second = order[0];
    for (int j = 1; j < 3; ++j)
        if (s[order[j]] > s[second]) second = order[j];
    r.leaderShare = s[lead];
    r.leaderLetter = letterOf(lead);
    r.runnerUpShare = s[second];
    r.runnerUpLetter = letterOf(second);
}
} // namespace

Result cast(RandomSource& random, int level, int correct, const std::array<bool, 4>& offered) {
    Result r;
    castVotes(random, r);
    biasTowardsCorrect(random, level, correct, r);
    moveRemovedVotes(offered, r);
    findLeaders(r);
    return r;
}
} // namespace poll

namespace {
// Bar heights and tops are set in design twips, not scaled: every black bar ends at 1460, every
// coloured one at 1500, like the axes of the panel, which keep their design end points too.
void drawBars(GameBoard& f, const std::array<int, 4>& shares) {
    const std::array<Control*, 4> black{&f.pollShadowA, &f.pollShadowB, &f.pollShadowC, &f.pollShadowD};
    const std::array<Control*, 4> coloured{&f.pollBarA, &f.pollBarB, &f.pollBarC, &f.pollBarD};
    for (int i = 0; i < 4; ++i) {
        const double h = 10.0 * shares[i];
        black[i]->setHeight(h);
        black[i]->setTop(1460 - h);
        coloured[i]->setHeight(h);
        coloured[i]->setTop(1500 - h);
    }
}
} // namespace

std::array<bool, 4> offeredAnswers(const GameBoard& f) {
    const auto& removed = f.game.removedByFiftyFifty;
    return {!removed[0], !removed[1], !removed[2], !removed[3]};
}

poll::Result pollAudience(const GameBoard& f) {
    return poll::cast(f.svc.random, f.game.curLevel, indexOf(f.correctLetter.caption()), offeredAnswers(f));
}

void useAudiencePoll(GameBoard& f) {
    f.audiencePollIcon.setPicture(usedLifelinePicture(f.options.background, Lifeline::Audience));
    f.audiencePollIcon.setEnabled(false);
    const poll::Result r = pollAudience(f);
    drawBars(f, r.shares);
    const std::array<Control*, 4> numbers{&f.pollShareA, &f.pollShareB, &f.pollShareC, &f.pollShareD};
    for (int i = 0; i < 4; ++i) numbers[i]->setCaption(std::to_string(r.shares[i]));
    f.pollPanel.setVisible(true);
}

} // namespace qzr
