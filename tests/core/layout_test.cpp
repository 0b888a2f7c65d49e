// Scaling to the screen, font sizing by width, themes, font colour combinations and title blinking.
#include <gtest/gtest.h>

#include "board_under_test.h"
#include "fixture.h"
#include "forms/palette.h"
#include "ui/scaling.h"
#include "ui/theme.h"

namespace qzr {
namespace {

using test::Board;

TEST(Scaling, DesignScreenKeepsEveryControlsDesignBox) {
    Board board;
    for (const Control* c : board.form().controls())
        if (c->kind() != Kind::Line) { EXPECT_EQ(c->bounds(), c->design) << c->name(); }
}

TEST(Scaling, FullHdScreen) {
    Board board({}, false, Screen{1920, 1080, 96});
    EXPECT_EQ(board.form().answerBarA.bounds(), (Bounds{1125, 11137, 13218, 1265}));
    EXPECT_EQ(board.form().startLabel.fontSize(), 30);
}

TEST(Scaling, PreviewReducesWithoutRoundingAgainAndLinesKeepTheirEnds) {
    Board board({}, true);
    EXPECT_EQ(board.form().questionText.bounds(), (Bounds{132, 825, 1273.5, 76.875}));
    EXPECT_EQ(board.form().pollBaseline.x1, 2760);
    EXPECT_EQ(board.form().pollBaseline.y2, 1560);
}

TEST(Stacking, APanelCoversTheQuestionAndAnswersAndItsTextLiesOnItsPicture) {
    // Points (design twips) where a panel overlaps the question or an answer, and what a person sees there.
    const struct {
        const char* panel;
        double x, y;
        const char* seen;
    } cases[] = {
        {"message", 9000, 6540, "Image14"},                                   // over the question bar's text
        {"message", 10150, 8300, "Image14"},                                  // over answer C, right of its text box
        {"message", 6000, 7000, "Label22"},                                   // its own text on its picture
        {"host", 4000, 7000, "Image13"},                                      // over the question's second line
        {"host", 9000, 8250, "Image13"},                                      // over the top of answer C
        {"host", 5000, 7400, "lblCaption"},  {"both", 6000, 7000, "Label22"}, // the message panel above the host's
        {"both", 4000, 7400, "lblCaption"}, // the host's text where the message panel does not reach
    };
    for (const auto& c : cases) {
        test::BoardUnderTest board;
        GameBoard& f = board.f; // both panels at once are written by hand
        const std::string panel = c.panel;
        for (Control* p : {&f.messagePanelPicture, &f.messageText}) p->setVisible(panel != "host");
        for (Control* p : {&f.hostPanelPicture, &f.hostCaption}) p->setVisible(panel != "message");
        const Control* seen = f.controlAt(c.x, c.y);
        EXPECT_EQ(seen ? seen->name() : "background", c.seen) << c.panel << " at " << c.x << "," << c.y;
    }
}

TEST(FontSizing, ColumnsByScreenWidthInTwips) {
    const struct {
        Screen screen;
        bool preview;
        double start, question, rung, prize;
    } cases[] = {
        {{800, 600, 96}, false, 18, 10, 6, 6},                                                  // 12000 twips
        {{1210, 768, 144}, false, 22, 12, 8, 8},                                                // exactly 12100 twips
        {{1024, 768, 96}, false, 22, 12, 8, 8},    {{19299, 768, 1440}, false, 26, 16, 12, 12}, // 19299 twips
        {{1280, 1024, 96}, false, 26, 16, 12, 12}, {{1920, 1080, 96}, false, 30, 18, 14, 12},
        {{1920, 1080, 96}, true, 6, 4, 2, 2},
    };
    for (const auto& c : cases) {
        Board board({}, c.preview, c.screen);
        const GameBoard& f = board.form();
        EXPECT_EQ(f.startLabel.fontSize(), c.start) << c.screen.widthTwips();
        EXPECT_EQ(f.questionText.fontSize(), c.question) << c.screen.widthTwips();
        EXPECT_EQ(f.rungs[14].fontSize(), c.rung) << c.screen.widthTwips();
        EXPECT_EQ(f.totalAmount.fontSize(), c.prize) << c.screen.widthTwips();
        EXPECT_EQ(f.correctLetter.fontSize(), 6.75); // not in the table: keeps its design font
    }
}

TEST(Theme, WindowColourAndPicturesPerBackground) {
    const struct {
        const char* background;
        Color window;
        const char *question, *bar, *crore, *fifty;
    } cases[] = {
        {"1", {0, 0, 0}, "Imageblack", "ImgBlack", "blackcrore", "Image1"},
        {"2", {64, 64, 192}, "Imageblue", "ImgBlue", "bcrore", "b50"},
        {"3", {224, 32, 64}, "Imagered", "ImgRed", "rcrore", "r50"},
        {"7", {224, 32, 64}, "Imagered", "ImgRed", "rcrore", "r50"},
    };
    for (const auto& c : cases) {
        Board board({{"Background", c.background}, {"Lifelines", "1"}});
        const GameBoard& f = board.form();
        EXPECT_EQ(f.backColor(), c.window) << c.background;
        EXPECT_EQ(f.questionBar.picture(), c.question);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(f.bar(i).picture(), c.bar);
        EXPECT_EQ(f.topPrizePicture.picture(), c.crore);
        EXPECT_EQ(f.fiftyFiftyIcon.picture(), c.fifty);
    }
}

TEST(Theme, BarRolesOfTheBlueTheme) {
    EXPECT_EQ(barPicture(2, BarRole::Yellow), "ImgYellowBlue");
    EXPECT_EQ(barPicture(2, BarRole::Orange), "ImgOrangeBlue");
    EXPECT_EQ(barPicture(2, BarRole::Green), "Imggreenblue");
    EXPECT_EQ(barPicture(3, BarRole::Green), "imggreenred");
    EXPECT_EQ(usedLifelinePicture(1, Lifeline::Audience), "Image8");
}

TEST(FontColours, CombinationsColourTheTwoGroups) {
    const struct {
        const char* fontColor;
        Color accent, info;
    } cases[] = {{"1", {255, 128, 0}, {128, 128, 255}},
                 {"2", {255, 255, 255}, {128, 128, 128}},
                 {"3", {255, 128, 255}, {0, 255, 0}},
                 {"9", {255, 128, 255}, {0, 255, 0}}};
    for (const auto& c : cases) {
        Board board({{"FontColor", c.fontColor}});
        const GameBoard& f = board.form();
        EXPECT_EQ(f.exitLabel.foreColor(), c.accent) << c.fontColor;
        EXPECT_EQ(f.rungs[7].foreColor(), c.accent);
        EXPECT_EQ(f.answerTexts[3].foreColor(), c.accent);
        EXPECT_EQ(f.questionText.foreColor(), c.info);
        EXPECT_EQ(f.forAmount.foreColor(), c.info);
        EXPECT_EQ(f.titleLabel.foreColor(), palette::kTitle); // the title keeps its own colour
        EXPECT_EQ(f.clockLabel.foreColor(), palette::kLightOrange);
    }
}

TEST(TitleBlinking, NewColourEveryQuarterSecondNeverZeroOr255) {
    Board board({{"TextBlinking", "1"}});
    board.random.push({0.0, 0.999999, 0.5});
    board.advance(249);
    EXPECT_EQ(board.form().titleLabel.foreColor(), palette::kTitle);
    board.advance(1);
    EXPECT_EQ(board.form().titleLabel.foreColor(), (Color{1, 254, 128}));
}

TEST(TitleBlinking, OtherValuesKeepTheTitleColour) {
    for (const char* v : {"2", "0", "3"}) {
        Board board({{"TextBlinking", v}});
        board.advance(3000);
        EXPECT_EQ(board.form().titleLabel.foreColor(), palette::kTitle) << v;
    }
}

TEST(TitleBlinking, GoesOnInPreview) {
    Board board({{"TextBlinking", "1"}}, true);
    board.random.fallback = 0.25;
    board.advance(250);
    EXPECT_EQ(board.form().titleLabel.foreColor(), (Color{64, 64, 64}));
}

} // namespace
} // namespace qzr
