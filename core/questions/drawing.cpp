// Question drawing: a random record of the level being played, its texts put into the question and answer labels.
#include "questions/drawing.h"

#include <string>

#include "ui/frm_src.h"

namespace qzr {

namespace {
// A number from 1 to `range`, each equally likely; the range is the level's count in the bank, 30 to 58 for
// the built-in records alone and more with question packs.
int drawNumber(FrmSrc& f, int range) { return static_cast<int>(f.svc.random.next() * range) + 1; }
} // namespace

void drawFirstQuestion(FrmSrc& f) {
    f.svc.random.reseedFromClock();
    f.drawnNo = drawNumber(f, f.bank.count(1));
    showRecord(f, 1, f.drawnNo);
}

void drawNextQuestion(FrmSrc& f) {
    for (int i = 0; i < 3; ++i) f.svc.random.reseedFromClock();
    // Level 1 (a person's right lock-in before the contestant chose) keeps the record on screen.
    if (f.curLevel >= 2 && f.curLevel <= 15) f.drawnNo = drawNumber(f, f.bank.count(f.curLevel));
    showRecord(f, f.curLevel, f.drawnNo);
    f.lblQNo.setCaption(std::to_string(f.curLevel));
}

void showRecord(FrmSrc& f, int level, int n) {
    using questions::Table;
    f.lblQuestion.setCaption(f.bank.cell(Table::Question, level, n));
    const Table answers[4] = {Table::AnsA, Table::AnsB, Table::AnsC, Table::AnsD};
    for (int i = 0; i < 4; ++i) f.lblAnswer[i].setCaption(f.bank.cell(answers[i], level, n));
    f.lblCorrect.setCaption(f.bank.cell(Table::CorrectAns, level, n));
}

} // namespace qzr
