// Phone a friend: a hidden poll decides what the friend believes, and how sure he sounds.
#include "lifelines/phone_friend.h"

#include <string>

#include "lifelines/audience_poll.h"
#include "board/frm_src.h"
#include "ui/theme.h"

namespace qzr {

namespace {
bool fiftyFiftyUsed(FrmSrc& f) {
    for (int i = 0; i < 4; ++i)
        if (!f.bar(i).enabled()) return true;
    return false;
}

// The first row that fits: clear majorities first, then a split after fifty-fifty (50 to 50), then a
// close race, then a plain guess.
std::string friendSentence(FrmSrc& f) {
    if (f.poll.Max1 > 70) return "I am sure the answer is " + f.poll.Max1Chr;
    if (f.poll.Max1 > 50) return "I think the answer is " + f.poll.Max1Chr;
    if (fiftyFiftyUsed(f)) return "I think it is " + f.poll.Max1Chr;
    if (f.poll.Max1 - f.poll.Max2 < 10) return "I think it is either " + f.poll.Max1Chr + " or " + f.poll.Max2Chr;
    return "I guess it is " + f.poll.Max1Chr;
}
} // namespace

void usePhoneFriend(FrmSrc& f) {
    f.Image10.setPicture(usedLifelinePicture(f.options.background, Lifeline::Phone));
    f.Image10.setEnabled(false);
    Aud_Poll(f);
    f.Label25.setCaption(friendSentence(f));
    f.Frame3.setVisible(true);
    f.Label25.setVisible(true);
}

} // namespace qzr
