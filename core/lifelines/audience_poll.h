// The audience poll: the biased vote, and its bars on the poll panel.
#pragma once
#include <array>
#include <string>

#include "random_source.h"

namespace qzr {
class GameBoard;

namespace poll {
// One poll's outcome: the shares of A..D and the two answers with most votes.
struct Result {
    std::array<int, 4> shares{};
    int leaderShare = 0, runnerUpShare = 0;
    std::string leaderLetter, runnerUpLetter;
};

// 100 random votes, the bias towards `correct` (0..3, or -1 for none) that shrinks as `level` rises, and the
// votes of answers fifty-fifty removed (not `offered`) moved to the kept ones. Draws without reseeding.
Result cast(RandomSource& random, int level, int correct, const std::array<bool, 4>& offered);
} // namespace poll

poll::Result pollAudience(const GameBoard& f); // a poll of the question on screen
void useAudiencePoll(GameBoard& f);            // Click on audiencePollIcon, or the contestant
// The answers fifty-fifty has left on the question on screen.
std::array<bool, 4> offeredAnswers(const GameBoard& f);
} // namespace qzr
