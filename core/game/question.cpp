// Putting a drawn record on the game screen.
#include "game/question.h"

#include <string>

#include "board/game_board.h"
#include "questions/drawing.h"

namespace qzr {

void drawFirstQuestion(GameBoard& f) {
    f.game.drawnRecord = questions::drawFirstNumber(f.svc.random, f.bank);
    showRecord(f, 1, f.game.drawnRecord);
}

void drawNextQuestion(GameBoard& f) {
    f.game.drawnRecord = questions::drawNextNumber(f.svc.random, f.bank, f.game.curLevel, f.game.drawnRecord);
    showRecord(f, f.game.curLevel, f.game.drawnRecord);
    f.questionNo.setCaption(std::to_string(f.game.curLevel));
}

void showRecord(GameBoard& f, int level, int n) {
    using questions::Table;
    f.questionText.setCaption(std::string(f.bank.cell(Table::Question, level, n)));
    const Table answers[4] = {Table::AnsA, Table::AnsB, Table::AnsC, Table::AnsD};
    for (int i = 0; i < 4; ++i) f.answerTexts[i].setCaption(std::string(f.bank.cell(answers[i], level, n)));
    f.correctLetter.setCaption(std::string(f.bank.cell(Table::CorrectAns, level, n)));
}

} // namespace qzr
