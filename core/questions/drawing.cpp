// Question drawing. (not written yet)
#include "questions/drawing.h"

#include "ui/frm_src.h"

namespace qzr {

void drawFirstQuestion(FrmSrc&) {}
void drawNextQuestion(FrmSrc&) {}
void showRecord(FrmSrc&, int, int) {}

} // namespace qzr
