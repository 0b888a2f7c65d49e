// The game screen's painter: captions keep to their labels' boxes, and repainting a change's area is exact.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QFontMetricsF>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "forms/control.h"
#include "painting/screen_painter.h"
#include "painting/units.h"

namespace qzr::gui {
namespace {

constexpr double kDpi = 96; // 15 twips a pixel
constexpr Color kWindow{64, 64, 192};
constexpr Color kLight{255, 192, 128}; // light text: drawn with its shadow
const char* const kLong = "If you win at this level you will get Rs. 1 crore, but if you loose you will get less.";

// A 200 x 100 pixel window that owns the controls each test places on it.
struct Window : Form {
    Window() : Form("w") {
        width = 3000;
        height = 1500;
        setBackColor(kWindow);
    }
    Control& add(const char* name, Kind kind, Bounds twips) {
        owned.push_back(std::make_unique<Control>(*this, name, kind, twips));
        return *owned.back();
    }
    Control& label(Bounds twips, const std::string& caption, double points = 12) {
        return add("label", Kind::Label, twips).init(caption, true).font("Arial", points).colors(kLight);
    }
    std::vector<std::unique_ptr<Control>> owned;
};

QImage paint(const Form& f, const QImage* under = nullptr, const QRegion& region = QRegion(0, 0, 200, 100)) {
    QImage image = under ? *under : QImage(200, 100, QImage::Format_RGB32);
    QPainter p(&image);
    ScreenPainter(f, kDpi).paint(p, region, image.rect());
    return image;
}

QRect pixelBox(const Control& c) {
    const Bounds b = c.windowBounds();
    return QRectF(b.left / 15, b.top / 15, b.width / 15, b.height / 15).toAlignedRect();
}

// Pixels of `area` that show something other than the window's colour.
int ink(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) != toQColor(kWindow);
    return n;
}

TEST(ScreenPainter, ACaptionKeepsToItsBoxWhateverItsLength) {
    const struct {
        const char* what;
        Bounds box;
        const char* caption;
        double points;
    } cases[] = {
        {"one line, many words", {300, 300, 1200, 375}, kLong, 12},
        {"a few lines", {300, 150, 1800, 855}, kLong, 12},
        {"one word wider than the box", {300, 300, 600, 375}, "Chattopadhyay", 12},
        {"a preview's box, half as high as its font", {300, 300, 900, 240}, kLong, 24},
        {"a big font in a box for a small one", {300, 300, 520, 120}, "Congratulations", 24},
    };
    for (const auto& c : cases) {
        Window w;
        const Control& l = w.label(c.box, c.caption, c.points);
        const QImage image = paint(w);
        const QRect box = pixelBox(l);
        EXPECT_GT(ink(image, box), 0) << c.what << ": the caption shows what fits";
        EXPECT_EQ(ink(image, image.rect()), ink(image, box)) << c.what << ": nothing outside the box";
    }
}

TEST(ScreenPainter, ALineIsDrawnWhenItsLettersStandInTheBoxAndLeftOutWhenTheyWouldBeCut) {
    Window fonts;
    const QFontMetricsF metrics(pixelFontOf(fonts.label({}, ""), kDpi));
    const double lineHeight = metrics.height(), ascent = metrics.ascent();

    const struct {
        const char* what;
        double heightPx; // of the box
        bool secondLine; // drawn
    } cases[] = {
        {"half the second line's letters fit", lineHeight + ascent / 2, false},
        {"the second line stands to its baseline", lineHeight + ascent + 1, true},
    };
    for (const auto& c : cases) {
        Window w;
        const Control& l = w.label({300, 150, 1800, c.heightPx * 15}, kLong);
        const QImage image = paint(w);
        const QRect box = pixelBox(l);
        // Below the first line and its shadow, down to the box's bottom.
        const QRect second(box.left(), box.top() + static_cast<int>(std::ceil(lineHeight)) + 2, box.width(),
                           box.bottom() - box.top() - static_cast<int>(std::ceil(lineHeight)) - 2);
        EXPECT_EQ(ink(image, second) > 0, c.secondLine) << c.what;
    }
}

// Paints the window, makes one change, repaints only the area the painter names for it, and compares that
// with painting the changed window afresh: every pixel the control painted before or paints now must lie in it.
TEST(ScreenPainter, RepaintingAChangesAreaGivesTheSamePictureAsRepaintingEverything) {
    const struct {
        const char* what;
        std::function<void(Control& l, Control& shape, Control& button)> change;
        bool exact; // the area is exactly the label's box
    } cases[] = {
        {"a long caption made short", [](Control& l, Control&, Control&) { l.setCaption("Rs. 1 crore"); }, true},
        {"a short caption made long",
         [](Control& l, Control&, Control&) {
             l.setCaption("Rs. 1 crore");
             l.setCaption(std::string(kLong) + " " + kLong);
         },
         true},
        {"a word wider than the box",
         [](Control& l, Control&, Control&) { l.setCaption("Chattopadhyaychattopadhyay"); }, true},
        {"a label moved", [](Control& l, Control&, Control&) { l.setLeft(l.bounds().left + 700); }, false},
        {"a label's font grown", [](Control& l, Control&, Control&) { l.setFontSize(24); }, true},
        {"a label hidden", [](Control& l, Control&, Control&) { l.setVisible(false); }, true},
        {"a shape under the label hidden", [](Control&, Control& s, Control&) { s.setVisible(false); }, false},
        {"a button's caption", [](Control&, Control&, Control& b) { b.setCaption("Cancel"); }, false},
        {"a caption over a picture", [](Control& l, Control&, Control&) { l.setCaption("Rs. 1 crore"); }, true},
        {"a picture under a caption changed", [](Control&, Control& s, Control&) { s.setPicture("ImgYellow"); }, false},
    };
    for (const auto& c : cases) {
        Window w;
        Control& shape = std::string(c.what).find("picture") == std::string::npos
                             ? w.add("shape", Kind::Shape, {150, 150, 900, 600}).colors({}, {255, 255, 0})
                             : w.add("bar", Kind::Image, {150, 150, 2600, 900}).pic("ImgBlue");
        Control& l = w.label({300, 300, 1830, 735}, kLong);
        Control& button = w.add("button", Kind::Button, {2100, 1050, 675, 375})
                              .init("OK", true)
                              .font("MS Sans Serif", 8.25, true)
                              .colors(kLight, {64, 64, 64});

        const QImage before = paint(w);
        QRegion dirty;
        w.onChange = [&](const Change& ch) { dirty += ScreenPainter(w, kDpi).dirtyArea(ch, before.rect()); };
        c.change(l, shape, button);
        w.onChange = nullptr;
        EXPECT_EQ(paint(w, &before, dirty), paint(w)) << c.what;
        if (c.exact) { EXPECT_EQ(dirty, QRegion(pixelBox(l))) << c.what << ": no more than the box"; }
    }
}

// The game keeps one painter for the screen's life, and it keeps each caption's layout between paints: after
// any change a kept painter must paint what a new one paints, not a caption laid out for the old state.
TEST(ScreenPainter, APainterThatPaintedBeforeAChangePaintsWhatANewOneDoes) {
    const struct {
        const char* what;
        std::function<void(Control& l, Control& button)> change;
    } cases[] = {
        {"a label's caption", [](Control& l, Control&) { l.setCaption("Rs. 1 crore"); }},
        {"a label's caption changed in one letter",
         [](Control& l, Control&) {
             std::string caption = kLong;
             caption[0] = 'W';
             l.setCaption(caption);
         }},
        {"a label's font", [](Control& l, Control&) { l.setFontSize(9); }},
        {"a label narrowed: other line breaks", [](Control& l, Control&) { l.setWidth(l.bounds().width - 450); }},
        {"a label lowered: another line fits", [](Control& l, Control&) { l.setHeight(l.bounds().height + 360); }},
        {"a label moved, its size kept", [](Control& l, Control&) { l.setTop(l.bounds().top + 200); }},
        {"a label's text made dark: no shadow",
         [](Control& l, Control&) {
             l.setForeColor({0, 0, 64});
         }},
        {"a button's caption", [](Control&, Control& b) { b.setCaption("Cancel"); }},
        {"a button's font", [](Control&, Control& b) { b.setFontSize(12); }},
        {"a button widened", [](Control&, Control& b) { b.setWidth(b.bounds().width + 300); }},
        {"a button's caption emptied", [](Control&, Control& b) { b.setCaption(""); }},
    };
    for (const auto& c : cases) {
        Window w;
        Control& l = w.label({300, 150, 1830, 735}, kLong);
        Control& button = w.add("button", Kind::Button, {1950, 1050, 675, 375})
                              .init("OK", true)
                              .font("MS Sans Serif", 8.25, true)
                              .colors(kLight, {64, 64, 64});
        const ScreenPainter kept(w, kDpi);
        QImage image(200, 100, QImage::Format_RGB32);
        QPainter p(&image);
        kept.paint(p, QRegion(image.rect()), image.rect());
        const QImage before = image.copy();
        c.change(l, button);
        kept.paint(p, QRegion(image.rect()), image.rect());
        p.end();
        const QImage fresh = paint(w);
        EXPECT_NE(fresh, before) << c.what << ": the change shows";
        EXPECT_EQ(image, fresh) << c.what;
    }
}

// The game's painter, kept from change to change, names only where a label's new caption draws other glyphs
// than the last one drawn; repainting just that, wake after wake, gives what painting everything afresh gives.
TEST(ScreenPainter, ACaptionsChangeRepaintsWhereItsGlyphsDiffer) {
    using Step = std::function<void(Control & l)>;
    auto caption = [](std::string text) { return Step([text](Control& l) { l.setCaption(text); }); };
    const struct {
        const char* what;
        std::string first;
        std::vector<Step> wakes;
        bool overPicture = false;
        bool narrow = false; // the last wake repaints less than half the label's width
    } cases[] = {
        {"a clock's ticks",
         "13/12/2026  17:02:58",
         {caption("13/12/2026  17:02:59"), caption("13/12/2026  17:03:00"), caption("13/12/2026  17:03:01")},
         false,
         true},
        {"a number that grows a digit", "9", {caption("10"), caption("100"), caption("99")}},
        {"to nothing and back", "Rs. 1 crore", {caption(""), caption("Rs. 1 crore"), caption("Rs. 2 crore")}},
        {"two captions in one wake", "Question 1 of 15", {[](Control& l) {
             l.setCaption("Question 2 of 15");
             l.setCaption("Question 3 of 16");
         }}},
        {"a wrapped caption whose lines break elsewhere",
         kLong,
         {caption(std::string("Once ") + kLong), caption(std::string("Once ") + kLong + " Twice.")}},
        {"hidden, changed, shown",
         "Rs. 1 crore",
         {[](Control& l) { l.setVisible(false); }, caption("Rs. 5 crore"), [](Control& l) { l.setVisible(true); },
          caption("Rs. 7 crore")}},
        {"over a picture", "17:02:58", {caption("17:02:59"), caption("17:03:00")}, true, true},
        {"another script",
         "\u0928\u092E\u0938\u094D\u0924\u0947 1",
         {caption("\u0928\u092E\u0938\u094D\u0924\u0947 2")}},
        {"dark text, without a shadow",
         "Lock 1",
         {[](Control& l) {
              l.setForeColor({0, 0, 64});
          },
          caption("Lock 2")}},
    };
    for (const auto& c : cases) {
        Window w;
        if (c.overPicture) w.add("bar", Kind::Image, {150, 150, 2600, 900}).pic("ImgBlue");
        Control& l = w.label({300, 300, 1830, 735}, c.first);
        const ScreenPainter kept(w, kDpi);
        QImage shown(200, 100, QImage::Format_RGB32);
        {
            QPainter p(&shown);
            kept.paint(p, QRegion(shown.rect()), shown.rect());
        }
        QRegion dirty;
        w.onChange = [&](const Change& ch) { dirty += kept.dirtyArea(ch, shown.rect()); };
        for (size_t i = 0; i < c.wakes.size(); ++i) {
            dirty = QRegion();
            c.wakes[i](l);
            QPainter p(&shown);
            kept.paint(p, dirty, shown.rect());
            p.end();
            EXPECT_EQ(shown, paint(w)) << c.what << ", wake " << i + 1;
            EXPECT_TRUE((dirty - QRegion(pixelBox(l))).isEmpty())
                << c.what << ", wake " << i + 1 << ": no more than the box";
        }
        w.onChange = nullptr;
        if (c.narrow) {
            EXPECT_GT(dirty.boundingRect().width(), 0) << c.what;
            EXPECT_LT(dirty.boundingRect().width(), pixelBox(l).width() / 2) << c.what;
        }
    }
}

// Changes that show nowhere repaint nothing: a control disabled looks as it did (the bars are disabled and
// enabled at every question), and a hidden control changed stays hidden.
TEST(ScreenPainter, ChangesThatShowNowhereRepaintNothing) {
    Window w;
    Control& bar = w.add("bar", Kind::Image, {150, 150, 2600, 900}).pic("ImgBlue");
    Control& l = w.label({300, 300, 1830, 735}, kLong);
    Control& button =
        w.add("button", Kind::Button, {2100, 1050, 675, 375}).init("OK", true).font("MS Sans Serif", 8.25, true);
    Control& hidden = w.label({300, 1100, 1500, 300}, "Rs. 1 crore");
    Control& hiddenBar = w.add("bar2", Kind::Image, {1800, 150, 1000, 600}).pic("ImgBlue");
    hidden.setVisible(false);
    hiddenBar.setVisible(false);
    const QImage before = paint(w);
    QRegion dirty;
    w.onChange = [&](const Change& ch) { dirty += ScreenPainter(w, kDpi).dirtyArea(ch, before.rect()); };
    for (Control* c : {&bar, &l, &button}) c->setEnabled(false);
    hidden.setCaption("Rs. 7 crore");
    hidden.setForeColor({0, 0, 64});
    hiddenBar.setPicture("ImgYellowBlue");
    hiddenBar.setLeft(300);
    w.onChange = nullptr;
    EXPECT_TRUE(dirty.isEmpty());
    EXPECT_EQ(paint(w), before);
}

// The first frame leaves the texts out: it shows everything else as a full paint does, and repainting the boxes
// it gathered, with the texts, makes it that full paint. A label without a caption gathers nothing.
TEST(ScreenPainter, AFrameWithoutItsTextsIsCompletedByRepaintingTheBoxesItGathered) {
    Window w;
    w.add("bar", Kind::Image, {150, 150, 2600, 900}).pic("ImgBlue");
    const Control& over = w.label({300, 300, 1830, 735}, kLong);
    const Control& alone = w.label({300, 1100, 1500, 300}, "Rs. 1 crore");
    w.label({1900, 1100, 900, 300}, "");
    const Control& button = w.add("button", Kind::Button, {2100, 1050, 675, 375})
                                .init("OK", true)
                                .font("MS Sans Serif", 8.25, true)
                                .colors(kLight, {64, 64, 64});
    const QImage full = paint(w);

    QImage first(200, 100, QImage::Format_RGB32);
    ScreenPainter painter(w, kDpi);
    QRegion texts;
    {
        QPainter p(&first);
        painter.textsLeftOut = &texts;
        painter.paint(p, first.rect(), first.rect());
        painter.textsLeftOut = nullptr;
    }
    EXPECT_EQ(texts, QRegion(pixelBox(over)) + pixelBox(alone) + pixelBox(button));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (!texts.contains(QPoint(x, y))) ASSERT_EQ(first.pixel(x, y), full.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(ink(first, pixelBox(alone)), 0) << "no text yet";
    EXPECT_NE(first, full);
    {
        QPainter p(&first);
        painter.paint(p, texts, first.rect());
    }
    EXPECT_EQ(first, full);
}

TEST(ScreenPainter, TheWindowsColourRepaintsTheWholeWindow) {
    Window w;
    const QRect window(0, 0, 200, 100);
    EXPECT_EQ(ScreenPainter(w, kDpi).dirtyArea({&w, nullptr, Prop::BackColor, {}}, window), window);
}

} // namespace
} // namespace qzr::gui
