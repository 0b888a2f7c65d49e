// The host's commentary before a show-like reveal.
#pragma once
#include <string>

#include "board/game_board.h"

namespace qzr {
// The host's lines after the contestant answered `question`, with `lifelinesLeft` lifelines (0..3) and the
// question number as questionNo shows it; lines the question does not use keep what they held.
GameBoard::HostLines hostLines(RandomSource& random, GameBoard::HostLines before, int question, int lifelinesLeft,
                               const std::string& shownNo);
void writeHostLines(GameBoard& f); // the host's lines for the question being revealed
} // namespace qzr
