// Showing and hiding the message panel (its picture, its text and its OK) over the answers.
#pragma once
#include <string>

namespace qzr {
class GameBoard;

// A watcher of the screen sees the panel's three controls change one by one, so each step that shows or hides it
// keeps the order it has always had; each order is one function here.

// Writes `text`, then shows the picture, the text and the OK: a wrong answer revealed.
void showMessagePanel(GameBoard& f, const std::string& text);
// Shows the text (still holding what it held) and the picture, then writes `text` and shows the OK: the
// contestant's withdrawal.
void showMessagePanelThenText(GameBoard& f, const std::string& text);
// Writes `text`, then shows the text and the picture; the OK comes with a later tick of the reveal.
void showMessageBeforeItsOk(GameBoard& f, const std::string& text);
// The OK that showMessageBeforeItsOk left for later.
void showMessageOk(GameBoard& f);
// Shows the picture, writes `text` and shows it, with no OK: the closing message stays until the next game.
void showClosingMessage(GameBoard& f, const std::string& text);

// Picture, OK, text: a new game or the end of one clears the panel.
void hideMessagePanel(GameBoard& f);
// OK, picture, text: the host panel's OK moves the game on past a message still up.
void hideMessagePanelOkFirst(GameBoard& f);
} // namespace qzr
