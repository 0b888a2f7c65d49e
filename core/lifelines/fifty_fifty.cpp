// Fifty-fifty and the icons' hover enlargement. (not written yet)
#include "lifelines/fifty_fifty.h"

#include "ui/frm_src.h"

namespace qzr {

void useFiftyFifty(FrmSrc&) {}
void hoverIcon(FrmSrc&, Control&) {}

} // namespace qzr
