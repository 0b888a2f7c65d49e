// Phone a friend: the friend's sentence on the friend panel.
#pragma once

namespace qzr {
class FrmSrc;
void usePhoneFriend(FrmSrc& f); // Click on Image10, or the contestant
} // namespace qzr
