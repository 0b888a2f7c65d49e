// The host's commentary before a show-like reveal.
#pragma once

namespace qzr {
class FrmSrc;
void lifeLine(FrmSrc& f); // ll = the lifelines still available
void Generate(FrmSrc& f); // the host's lines for the question being revealed
} // namespace qzr
