// What the painter relies on: which control a point hits, and what a property change reports.
#include <gtest/gtest.h>

#include <vector>

#include "forms/control.h"
#include "forms/timer.h"

namespace qzr {
namespace {

// A small window: a picture under a label, a frame holding a child, a line, all overlapping at (150, 150).
struct Window : Form {
    Window() : Form("w") {
        frame.container = nullptr;
        child.container = &frame;
        line.x1 = 0, line.y1 = 0, line.x2 = 1000, line.y2 = 1000;
    }
    Control picture{*this, "picture", Kind::Image, {100, 100, 200, 200}};
    Control label{*this, "label", Kind::Label, {120, 120, 200, 200}};
    Control frame{*this, "frame", Kind::Frame, {50, 50, 400, 400}};
    Control child{*this, "child", Kind::Shape, {80, 80, 40, 40}}; // at 130..170 in the window
    Control line{*this, "line", Kind::Line, {}};
};

TEST(HitTest, TheTopmostShownControlWinsAndHiddenOnesAreSeeThrough) {
    struct Case {
        const char* hidden; // controls hidden for the case
        double x, y;
        const char* hit; // null: the background
    };
    const Case cases[] = {
        {"", 150, 150, "child"},              // the frame's child, on top of everything
        {"child", 150, 150, "frame"},         // then the frame itself
        {"frame", 150, 150, "label"},         // a hidden frame hides its child too
        {"frame label", 150, 150, "picture"}, // the bottom-most last
        {"frame label picture", 150, 150, nullptr},
        {"", 110, 110, "frame"},        // inside the frame only
        {"frame", 110, 110, "picture"}, // the label starts at 120
        {"frame", 319, 319, "label"},   // right and bottom edges are outside the box
        {"frame", 320, 320, nullptr},
        {"frame", 99, 99, nullptr},
        {"frame label picture", 5, 5, nullptr}, // a line takes no clicks
    };
    for (const Case& c : cases) {
        Window w;
        for (Control* ctl : w.controls())
            if (std::string(" ").append(c.hidden).append(" ").find(" " + ctl->name() + " ") != std::string::npos)
                ctl->init(ctl->caption(), false);
        const Control* hit = w.controlAt(c.x, c.y);
        EXPECT_EQ(hit ? hit->name() : std::string("background"), c.hit ? c.hit : "background")
            << "hidden: " << c.hidden << " at " << c.x << "," << c.y;
    }
}

TEST(HitTest, ADisabledControlStillCoversWhatLiesBelow) {
    Window w;
    w.frame.init("", false);
    w.label.setEnabled(false);
    EXPECT_EQ(w.controlAt(150, 150), &w.label); // it takes the click and does nothing with it
}

TEST(ChangeReports, EachRealChangeOnceWithTheBoundsBeforeIt) {
    Window w;
    std::vector<Change> seen;
    w.onChange = [&](const Change& c) { seen.push_back(c); };
    const Bounds start = w.label.bounds();

    w.label.setCaption("a");
    w.label.setCaption("a"); // no change, no report
    w.label.setLeft(start.left);
    w.label.setLeft(500);
    w.label.setWidth(10);
    w.label.setVisible(true); // already visible
    w.label.setVisible(false);
    w.label.setForeColor({1, 2, 3});
    w.label.setFontSize(w.label.fontSize());
    w.setBackColor({9, 9, 9});

    ASSERT_EQ(seen.size(), 6u);
    const Prop props[] = {Prop::Caption, Prop::Left, Prop::Width, Prop::Visible, Prop::ForeColor, Prop::BackColor};
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].prop, props[i]) << i;
    EXPECT_EQ(seen[1].before, start) << "a move carries the old place, which the painter repaints";
    EXPECT_EQ(seen[2].before.left, 500);
    EXPECT_EQ(seen[2].before.width, start.width);
    EXPECT_EQ(w.label.bounds().width, 10);
    EXPECT_EQ(seen[0].control, &w.label);
    EXPECT_EQ(seen[5].control, nullptr) << "the window's own colour";
    EXPECT_EQ(seen[5].form, &w);
}

TEST(ChangeReports, TheInitialStateIsNotAChange) {
    Window w;
    int reports = 0;
    w.onChange = [&](const Change&) { ++reports; };
    w.label.init("x", false).font("Arial", 12).colors({1, 1, 1}).pic("p");
    EXPECT_EQ(reports, 0);
}

// How long a control has shown what it shows: since it last appeared or changed its caption.
TEST(ShownSince, AppearingOrNewWordsRestartIt) {
    Window w;
    int64_t now = 100;
    w.clock = [&now] { return now; };
    w.label.setVisible(false);
    now = 200;
    w.label.setVisible(true);
    EXPECT_EQ(w.label.shownSince(), 200);
    now = 300;
    w.label.setVisible(true); // already visible
    w.label.setCaption("");   // the same words
    EXPECT_EQ(w.label.shownSince(), 200);
    w.label.setCaption("new words");
    EXPECT_EQ(w.label.shownSince(), 300);
    now = 400;
    w.label.setForeColor({1, 2, 3}); // the same words in another colour
    w.label.setVisible(false);
    EXPECT_EQ(w.label.shownSince(), 300);
}

TEST(Lifetimes, ControlsAndTimersLeaveWhenTheyGo) {
    Form form("f");
    Scheduler scheduler;
    {
        Control passing(form, "passing", Kind::Label, {0, 0, 100, 100});
        Timer brief(scheduler, "brief", 10, true);
        EXPECT_EQ(form.controls().size(), 1u);
    }
    EXPECT_TRUE(form.controls().empty());
    EXPECT_EQ(form.controlAt(50, 50), nullptr);
    EXPECT_FALSE(scheduler.nextDue()) << "a gone timer is never due";
    scheduler.advance(100); // and never fires
}

} // namespace
} // namespace qzr
