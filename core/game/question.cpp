// Putting a drawn record on the game screen.
#include "game/question.h"

#include <string>

#include "board/frm_src.h"
#include "questions/drawing.h"

namespace qzr {

void drawFirstQuestion(FrmSrc& f) {
    f.game.drawnNo = questions::drawFirstNumber(f.svc.random, f.bank);
    showRecord(f, 1, f.game.drawnNo);
}

void drawNextQuestion(FrmSrc& f) {
    f.game.drawnNo = questions::drawNextNumber(f.svc.random, f.bank, f.game.curLevel, f.game.drawnNo);
    showRecord(f, f.game.curLevel, f.game.drawnNo);
    f.lblQNo.setCaption(std::to_string(f.game.curLevel));
}

void showRecord(FrmSrc& f, int level, int n) {
    using questions::Table;
    f.lblQuestion.setCaption(std::string(f.bank.cell(Table::Question, level, n)));
    const Table answers[4] = {Table::AnsA, Table::AnsB, Table::AnsC, Table::AnsD};
    for (int i = 0; i < 4; ++i) f.lblAnswer[i].setCaption(std::string(f.bank.cell(answers[i], level, n)));
    f.lblCorrect.setCaption(std::string(f.bank.cell(Table::CorrectAns, level, n)));
}

} // namespace qzr
