// Phone a friend: the friend's sentence on the friend panel.
#pragma once
#include <string>

namespace qzr {
class GameBoard;

namespace poll {
struct Result;
}

// What the friend says after his hidden poll: the first row that fits, clear majorities first, then a split
// after fifty-fifty (50 to 50), then a close race, then a plain guess.
std::string friendSentence(const poll::Result& opinion, bool fiftyFiftyUsed);
void usePhoneFriend(GameBoard& f); // Click on phoneFriendIcon, or the contestant
} // namespace qzr
