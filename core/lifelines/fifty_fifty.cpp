// Fifty-fifty: two wrong answers withdrawn, and the hover enlargement of the three lifeline icons.
#include "lifelines/fifty_fifty.h"

#include "board/game_board.h"
#include "ui/scaling.h"
#include "ui/theme.h"

namespace qzr {

namespace {
// The wrong answer that stays beside the correct one; each of the three is equally likely.
// The source is not reseeded here: the draws continue the game's sequence.
int keptWrongIndex(RandomSource& random, int correct) {
    if (correct == 0) return 1 + randomIndex(random, 3);
    if (correct == 3) return randomIndex(random, 3);
    int kept;
    do kept = randomIndex(random, 4);
    while (kept == correct);
    return kept;
}

void offer(GameBoard& f, int i, bool on) {
    f.answerTexts[i].setVisible(on);
    f.letter(i).setVisible(on);
    f.bar(i).setEnabled(on);
}
} // namespace

void useFiftyFifty(GameBoard& f) {
    f.fiftyFiftyIcon.setPicture(usedLifelinePicture(f.options.background, Lifeline::FiftyFifty));
    f.fiftyFiftyIcon.setEnabled(false);
    const int correct = indexOf(f.correctLetter.caption());
    if (correct < 0) return; // no question on screen: nothing to withdraw
    const int kept = keptWrongIndex(f.svc.random, correct);
    // All four go first and the pair comes back, so the screen passes through the same steps every time.
    for (int i = 0; i < 4; ++i) f.answerTexts[i].setVisible(false);
    for (int i = 0; i < 4; ++i) f.letter(i).setVisible(false);
    for (int i = 0; i < 4; ++i) f.bar(i).setEnabled(false);
    offer(f, correct, true);
    offer(f, kept, true);
    for (int i = 0; i < 4; ++i) f.game.removedByFiftyFifty[i] = i != correct && i != kept;
}

namespace {
struct HoverCorner {
    const Control* icon;
    double left, top;
};
} // namespace

// The enlarged box is 50 design units larger on every side and is never shrunk back.
void hoverIcon(GameBoard& f, Control& icon) {
    const HoverCorner corners[] = {
        {&f.fiftyFiftyIcon, 11470, 670}, {&f.phoneFriendIcon, 12670, 70}, {&f.audiencePollIcon, 13750, 670}};
    // In the preview window the box shrinks as every control did at load; otherwise it would land
    // far outside the small window.
    for (const HoverCorner& c : corners)
        if (c.icon == &icon) placeScaled(f, icon, {c.left, c.top, 1405, 775});
}

} // namespace qzr
