// Title blinking: three draws give a colour whose components lie in 1..254.
#include "ui/title_blink.h"

#include "board/frm_src.h"

namespace qzr {

void titleBlinkTick(FrmSrc& f) {
    auto component = [&] { return static_cast<int>(f.svc.random.next() * 254 + 1); };
    int r = component();
    int g = component();
    int b = component();
    f.Label20.setForeColor({r, g, b});
}

} // namespace qzr
