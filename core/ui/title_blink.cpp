// Title blinking: three draws give a colour whose components lie in 1..254.
#include "ui/title_blink.h"

#include "board/game_board.h"

namespace qzr {

void titleBlinkTick(GameBoard& f) {
    auto component = [&] { return static_cast<int>(f.svc.random.next() * 254 + 1); };
    int r = component();
    int g = component();
    int b = component();
    f.titleLabel.setForeColor({r, g, b});
}

} // namespace qzr
