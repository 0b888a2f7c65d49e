// Phone a friend: a hidden poll decides what the friend believes, and how sure he sounds.
#include "lifelines/phone_friend.h"

#include <algorithm>

#include "board/game_board.h"
#include "lifelines/audience_poll.h"
#include "ui/theme.h"

namespace qzr {

std::string friendSentence(const poll::Result& r, bool fiftyFiftyUsed) {
    const std::string& leader = r.leaderLetter;
    if (r.leaderShare > 70) return "I am sure the answer is " + leader;
    if (r.leaderShare > 50) return "I think the answer is " + leader;
    if (fiftyFiftyUsed) return "I think it is " + leader;
    if (r.leaderShare - r.runnerUpShare < 10) return "I think it is either " + leader + " or " + r.runnerUpLetter;
    return "I guess it is " + leader;
}

void usePhoneFriend(GameBoard& f) {
    f.phoneFriendIcon.setPicture(usedLifelinePicture(f.options.background, Lifeline::Phone));
    f.phoneFriendIcon.setEnabled(false);
    const poll::Result opinion = pollAudience(f);
    const auto offered = offeredAnswers(f);
    f.friendText.setCaption(friendSentence(opinion, std::count(offered.begin(), offered.end(), false) > 0));
    f.friendPanel.setVisible(true);
    f.friendText.setVisible(true);
}

} // namespace qzr
