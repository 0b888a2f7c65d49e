// The audience poll: the biased vote and its bars on the poll panel.
#pragma once

namespace qzr {
class FrmSrc;
void Aud_Poll(FrmSrc& f);         // fills adA, adB, adC, add and the leaders
void useAudiencePoll(FrmSrc& f);  // Click on Image11, or the contestant
} // namespace qzr
