// The colours the program's three windows share.
#pragma once
#include "forms/control.h"

namespace qzr::palette {
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kLightOrange{255, 192, 128}; // panels, dialogs and their light captions
inline constexpr Color kInfo{128, 128, 255};        // the game screen's information labels at start
inline constexpr Color kAccent{255, 128, 0};        // its command and answer labels at start
inline constexpr Color kTitle{255, 224, 192};       // its title
inline constexpr Color kPanel{64, 64, 64};          // the face of its OK buttons
} // namespace qzr::palette
