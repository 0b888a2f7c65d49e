// The audience poll: the biased vote, and its bars on the poll panel.
#pragma once
#include <array>
#include <string>

#include "random_source.h"

namespace qzr {
class GameBoard;

namespace poll {
// One poll's outcome: the shares of A..D, the bias it used and its leaders.
struct Result {
    std::array<int, 4> shares{};
    int voters = 0, lastVote = 0; // the vote loop's counter after the loop, and the last vote's answer (1..4)
    int level = 0, incr = 0;      // the level the bias was taken at, and four times its unit
    int max1 = 0, max2 = 0;
    std::string max1Chr, max2Chr;
};

// 100 random votes, the bias towards `correct` (0..3, or -1 for none) that shrinks as `level` rises, and the
// votes of answers fifty-fifty removed (not `offered`) moved to the kept ones. Draws without reseeding.
Result cast(RandomSource& random, int level, int correct, const std::array<bool, 4>& offered);
} // namespace poll

void pollAudience(GameBoard& f);    // a poll of the question on screen into the form's poll values
void useAudiencePoll(GameBoard& f); // Click on audiencePollIcon, or the contestant
// The answers fifty-fifty has left: a disabled bar marks a removed answer.
std::array<bool, 4> offeredAnswers(const GameBoard& f);
} // namespace qzr
