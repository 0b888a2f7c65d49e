// Phone a friend: a hidden poll decides what the friend believes, and how sure he sounds.
#include "lifelines/phone_friend.h"

#include <string>

#include "lifelines/audience_poll.h"
#include "ui/frm_src.h"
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
    if (f.Max1 > 70) return "I am sure the answer is " + f.Max1Chr;
    if (f.Max1 > 50) return "I think the answer is " + f.Max1Chr;
    if (fiftyFiftyUsed(f)) return "I think it is " + f.Max1Chr;
    if (f.Max1 - f.Max2 < 10) return "I think it is either " + f.Max1Chr + " or " + f.Max2Chr;
    return "I guess it is " + f.Max1Chr;
}
} // namespace

void usePhoneFriend(FrmSrc& f) {
    f.Image10.setPicture(usedLifelinePicture(f.background, Lifeline::Phone));
    f.Image10.setEnabled(false);
    Aud_Poll(f);
    f.Label25.setCaption(friendSentence(f));
    f.Frame3.setVisible(true);
    f.Label25.setVisible(true);
}

} // namespace qzr
