// Phone a friend. (not written yet)
#include "lifelines/phone_friend.h"

#include "ui/frm_src.h"

namespace qzr {

void usePhoneFriend(FrmSrc&) {}

} // namespace qzr
