// Phone a friend: a hidden poll decides what the friend believes, and how sure he sounds.
#include "lifelines/phone_friend.h"

#include <algorithm>

#include "board/game_board.h"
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

void usePhoneFriend(GameBoard& f) {
    f.phoneFriendIcon.setPicture(usedLifelinePicture(f.options.background, Lifeline::Phone));
    f.phoneFriendIcon.setEnabled(false);
    pollAudience(f);
    const poll::Result opinion{.max1 = f.poll.leaderShare,
                               .max2 = f.poll.runnerUpShare,
                               .max1Chr = f.poll.leaderLetter,
                               .max2Chr = f.poll.runnerUpLetter};
    const auto offered = offeredAnswers(f);
    f.friendText.setCaption(friendSentence(opinion, std::count(offered.begin(), offered.end(), false) > 0));
    f.friendPanel.setVisible(true);
    f.friendText.setVisible(true);
}

} // namespace qzr
