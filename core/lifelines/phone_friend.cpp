// Phone a friend: a hidden poll decides what the friend believes, and how sure he sounds.
#include "lifelines/phone_friend.h"

#include <algorithm>

#include "board/frm_src.h"
#include "lifelines/audience_poll.h"
#include "ui/theme.h"

namespace qzr {

std::string friendSentence(const poll::Result& r, bool fiftyFiftyUsed) {
    if (r.max1 > 70) return "I am sure the answer is " + r.max1Chr;
    if (r.max1 > 50) return "I think the answer is " + r.max1Chr;
    if (fiftyFiftyUsed) return "I think it is " + r.max1Chr;
    if (r.max1 - r.max2 < 10) return "I think it is either " + r.max1Chr + " or " + r.max2Chr;
    return "I guess it is " + r.max1Chr;
}

void usePhoneFriend(FrmSrc& f) {
    f.Image10.setPicture(usedLifelinePicture(f.options.background, Lifeline::Phone));
    f.Image10.setEnabled(false);
    Aud_Poll(f);
    const poll::Result opinion{.max1 = f.poll.Max1, .max2 = f.poll.Max2, .max1Chr = f.poll.Max1Chr,
                               .max2Chr = f.poll.Max2Chr};
    const auto offered = offeredAnswers(f);
    f.Label25.setCaption(friendSentence(opinion, std::count(offered.begin(), offered.end(), false) > 0));
    f.Frame3.setVisible(true);
    f.Label25.setVisible(true);
}

} // namespace qzr
