// Scaling the game screen from its design frame to the real screen, and sizing its fonts by the screen width.
#pragma once
#include "forms/control.h"

namespace qzr {
class GameBoard;

inline constexpr double kDesignWidth = 15360;  // twips: 1024 pixels at 96 dots per inch
inline constexpr double kDesignHeight = 11520; // twips: 768 pixels

// A box in design twips scaled to the screen and, in the preview, shrunk with the preview window.
Bounds scaledBox(const GameBoard& f, const Bounds& design);
// Width, height, left and top of a control from a box in design twips, scaled to the screen and,
// in the preview, shrunk with the preview window.
void placeScaled(GameBoard& f, Control& c, const Bounds& design);
// Every control placed from its design box; lines keep their end points.
void scaleControls(GameBoard& f);
// `sizeFonts`: the font sizes of the labels by the screen width, or their preview sizes.
void sizeFonts(GameBoard& f);
} // namespace qzr
