// Themes (window colour and pictures) and font colour combinations of the game screen.
#pragma once
#include <cstdint>
#include <string>

#include "forms/control.h"

namespace qzr {
class GameBoard;

// In the order of the stock's bar pictures.
enum class BarRole { Plain, Yellow, Orange, Green };
// The black theme's number: a person's marks and the answer blink use its bars whatever theme is on screen.
inline constexpr int16_t kBlackTheme = 1;
// In the order of the stock's lifeline pictures.
enum class Lifeline { FiftyFifty, Phone, Audience };

// Window colour of a theme (1 Black, 2 Blue, anything else Red).
Color windowColor(int16_t background);
// Picture names of the stock for a theme.
std::string questionBarPicture(int16_t background);
std::string barPicture(int16_t background, BarRole role);
std::string crorePicture(int16_t background);
std::string freshLifelinePicture(int16_t background, Lifeline which);
std::string usedLifelinePicture(int16_t background, Lifeline which);
// Accent and information colours of a font colour combination (1, 2, anything else as 3).
Color accentColor(int16_t fontColor);
Color infoColor(int16_t fontColor);

// Both label groups from the combination (load step 3).
void applyFontColors(GameBoard& f);
// Window colour, question bar, answer bars, crore picture and fresh lifeline icons (load step 20).
void applyTheme(GameBoard& f);
// Answer bar of letter index i (0..3) in a role of the current theme.
void paintBar(GameBoard& f, int i, BarRole role);
// All four answer bars plain.
void resetAnswerBars(GameBoard& f);
// The three lifeline icons with their fresh pictures.
void refreshLifelineIcons(GameBoard& f);
} // namespace qzr
