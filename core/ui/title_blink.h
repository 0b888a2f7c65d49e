// The blinking show title: a new random colour for the title at every tick of its timer.
#pragma once

namespace qzr {
class GameBoard;
void titleBlinkTick(GameBoard& f);
} // namespace qzr
