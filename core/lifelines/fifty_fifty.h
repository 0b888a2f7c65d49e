// Fifty-fifty, and the hover enlargement shared by the three lifeline icons.
#pragma once

namespace qzr {
class Control;
class GameBoard;
void useFiftyFifty(GameBoard& f);            // Click on fiftyFiftyIcon, or the contestant
void hoverIcon(GameBoard& f, Control& icon); // MouseMove on fiftyFiftyIcon, phoneFriendIcon, audiencePollIcon
} // namespace qzr
