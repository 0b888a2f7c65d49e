// Fifty-fifty, and the hover enlargement shared by the three lifeline icons.
#pragma once

namespace qzr {
class Control;
class FrmSrc;
void useFiftyFifty(FrmSrc& f);              // Click on Image9, or the contestant
void hoverIcon(FrmSrc& f, Control& icon);   // MouseMove on Image9, Image10, Image11
} // namespace qzr
