// The audience poll. (not written yet)
#include "lifelines/audience_poll.h"

#include "ui/frm_src.h"

namespace qzr {

void Aud_Poll(FrmSrc&) {}
void useAudiencePoll(FrmSrc&) {}

} // namespace qzr
