// A person's choice of an answer, the lock label's colour cycle and the lock-in that freezes the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace qzr {
namespace {

// A loaded board with question 4 on screen (correct letter B) and the game's controls enabled, and the
// contestant idle: no start delay, no automatic OK.
struct Playing : test::Board {
    explicit Playing(std::initializer_list<std::pair<std::string, std::string>> settings = {}) : Board(settings) {
        FrmSrc& g = f();
        g.Timer8.setEnabled(false);
        g.Timer9.setEnabled(false);
        g.curLevel = 4;
        g.lblQNo.setCaption("4");
        g.lblCorrect.setCaption("B");
        g.selAns = "B";
        for (Control* c : {&g.lblLock, &g.lblWith}) c->setVisible(true);
        for (Control* c : {&g.lblLock, &g.lblKya, &g.lblWith, &g.lblExit, &g.Image9, &g.Image10, &g.Image11})
            c->setEnabled(true);
        for (int i = 0; i < 4; ++i) {
            g.bar(i).setEnabled(true);
            g.letter(i).setEnabled(true);
            g.lblAnswer[i].setEnabled(true);
        }
    }
    std::vector<std::string> bars() {
        return {f().ImgA.picture(), f().ImgB.picture(), f().ImgC.picture(), f().ImgD.picture()};
    }
};

const char* kEntry[4][3] = {{"lblA", "lblAnswer(0)", "ImgA"},
                            {"lblB", "lblAnswer(1)", "ImgB"},
                            {"lblC", "lblAnswer(2)", "ImgC"},
                            {"lblD", "lblAnswer(3)", "ImgD"}};

TEST(LockIn, EveryEntryPointChoosesItsLetterWithTheBlackThemesBars) {
    for (const char* theme : {"1", "2", "3"}) {
        for (int letter = 0; letter < 4; ++letter) {
            for (const char* control : kEntry[letter]) {
                SCOPED_TRACE(std::string("theme ") + theme + ", click on " + control);
                Playing b({{"Background", theme}});
                b.click(control);
                EXPECT_EQ(b.f().selAns, letterOf(letter));
                std::vector<std::string> want(4, "ImgBlack");
                want[letter] = "ImgOrange";
                EXPECT_EQ(b.bars(), want);
                EXPECT_TRUE(b.f().Timer5.enabled());
            }
        }
    }
}

TEST(LockIn, LaterChoiceReplacesTheEarlierOne) {
    Playing b;
    b.click("lblD");
    b.click("lblAnswer(0)");
    EXPECT_EQ(b.f().selAns, "A");
    EXPECT_EQ(b.bars(), (std::vector<std::string>{"ImgOrange", "ImgBlack", "ImgBlack", "ImgBlack"}));
}

TEST(LockIn, DisabledAnswerControlsIgnoreClicks) {
    test::Board b; // as loaded: the answer controls are disabled until a game starts
    const std::string bar = b.f().ImgC.picture();
    for (const char* control : kEntry[2]) b.click(control);
    EXPECT_EQ(b.f().selAns, "E");
    EXPECT_EQ(b.f().ImgC.picture(), bar);
    EXPECT_FALSE(b.f().Timer5.enabled());
    EXPECT_FALSE(b.f().closed); // a click on a disabled control does not end the saver either
}

TEST(LockIn, LockLabelChangesColourTenTimesASecond) {
    Playing b;
    FrmSrc& f = b.f();
    const Color before = f.lblLock.foreColor();
    b.advance(1000);
    EXPECT_EQ(f.lblLock.foreColor(), before); // nothing until a choice
    b.click("lblC");
    b.random.push({0.0, 0.5, 0.999, 0.25, 0.004, 0.9999});
    b.advance(100);
    EXPECT_EQ(f.lblLock.foreColor(), (Color{0, 127, 254}));
    b.advance(100);
    EXPECT_EQ(f.lblLock.foreColor(), (Color{63, 1, 254}));
    const int draws = b.random.draws;
    b.advance(1000);
    EXPECT_EQ(b.random.draws - draws, 30); // three draws a tick, ten ticks a second
}

TEST(LockIn, LockingInFreezesTheBoardOnTheChosenLetter) {
    Playing b;
    FrmSrc& f = b.f();
    f.Frame1.setVisible(true); // an audience poll on screen
    b.click("ImgC");
    b.click("lblLock");
    EXPECT_EQ(f.lockTicks, 0);
    EXPECT_TRUE(f.Timer3.enabled());
    EXPECT_FALSE(f.Frame1.visible());
    for (int i = 0; i < 4; ++i) {
        const bool chosen = i == 2;
        EXPECT_EQ(f.bar(i).enabled(), chosen) << i;
        EXPECT_EQ(f.lblAnswer[i].enabled(), chosen) << i;
        EXPECT_EQ(f.letter(i).enabled(), chosen) << i;
    }
    for (Control* c : {&f.lblLock, &f.lblKya, &f.lblWith, &f.lblExit, &f.Image9, &f.Image10, &f.Image11})
        EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_TRUE(f.lblLock.visible());
    EXPECT_EQ(b.bars(), (std::vector<std::string>{"ImgBlack", "ImgBlack", "ImgOrange", "ImgBlack"}));
    EXPECT_TRUE(f.Timer5.enabled());
}

TEST(LockIn, FrozenControlsDoNothingWhenClicked) {
    Playing b;
    FrmSrc& f = b.f();
    b.click("lblC");
    b.click("lblLock");
    for (const char* control : {"lblA", "lblAnswer(1)", "ImgD", "Image9", "Image10", "Image11", "lblWith", "lblExit"})
        b.click(control);
    EXPECT_EQ(f.selAns, "C");
    EXPECT_FALSE(f.Frame1.visible());  // no poll
    EXPECT_FALSE(f.Frame3.visible());  // no friend
    EXPECT_TRUE(f.lblLock.visible());  // no withdrawal
    EXPECT_FALSE(f.closed);            // "Exit" does not react
    b.advance(500);
    b.click("lblLock"); // a second lock-in is impossible: the count goes on
    b.advance(500);
    EXPECT_EQ(f.lockTicks, 1);
    dispatch(f, Event::MouseDown, "background");
    EXPECT_TRUE(f.closed);
}

TEST(LockIn, WithoutAChosenLetterOnlyTheRevealStarts) {
    Playing b;
    FrmSrc& f = b.f();
    f.selAns = "E";
    b.click("lblLock");
    EXPECT_TRUE(f.Timer3.enabled());
    EXPECT_TRUE(f.lblLock.enabled());
    EXPECT_TRUE(f.Image9.enabled());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.bar(i).enabled()) << i;
}

} // namespace
} // namespace qzr
