// The host's commentary before a show-like reveal.
#pragma once
#include <string>

#include "board/frm_src.h"

namespace qzr {
// The host's lines after the contestant answered `question`, with `lifelinesLeft` lifelines (0..3) and the
// question number as lblQNo shows it; lines the question does not use keep what they held.
FrmSrc::HostLines hostLines(RandomSource& random, FrmSrc::HostLines before, int question, int lifelinesLeft,
                            const std::string& shownNo);
void lifeLine(FrmSrc& f); // ll = the lifelines still available
void Generate(FrmSrc& f); // the host's lines for the question being revealed
} // namespace qzr
