// The host's commentary. (not written yet)
#include "autoplay/commentary.h"

#include "ui/frm_src.h"

namespace qzr {

void lifeLine(FrmSrc&) {}
void Generate(FrmSrc&) {}

} // namespace qzr
