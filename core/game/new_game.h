// The start of a game: the board and game state reset, question 1 shown, the contestant armed.
#pragma once

namespace qzr {
class GameBoard;
// Click handler of startLabel; also run by the start delay, the restart delay and the end of the celebration.
void newGame(GameBoard& f);
void startDelayTick(GameBoard& f);   // startDelayTimer
void restartDelayTick(GameBoard& f); // restartDelayTimer
// The four answer texts and letters shown and enabled, none of them removed by fifty-fifty.
void offerAllAnswers(GameBoard& f);
// All three lifelines usable again, with their fresh pictures.
void freshLifelines(GameBoard& f);
// Every rung in the base colour and rung `highlighted` (0..14, or -1 for none) in the highlight colour,
// with the colours the font combination gives while question `question` is on screen.
void colorLadder(GameBoard& f, int highlighted, int question);
} // namespace qzr
