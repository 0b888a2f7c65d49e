// Exact repaints: the changed pixels of a fresh picture against the shown one, and a caption's change that
// repaints no more than the letters that changed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

#include "painting/changed_pixels.h"
#include "forms/control.h"
#include "painting/screen_painter.h"

namespace qzr::gui {
namespace {

QImage filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(ChangedPixels, FindsEveryDifferingPixelInRunsAndBands) {
    const QRgb k = qRgb(10, 20, 30), x = qRgb(200, 0, 0);
    const struct {
        const char* what;
        std::vector<QPoint> marks; // pixels of the fresh 20 x 10 picture that differ
        QPoint at;                 // where it lies in the shown 40 x 20 one
        QRegion expected;
    } cases[] = {
        {"nothing differs", {}, {0, 0}, QRegion()},
        {"one pixel", {{3, 4}}, {0, 0}, QRegion(3, 4, 1, 1)},
        {"placed away from the corner", {{3, 4}}, {10, 5}, QRegion(13, 9, 1, 1)},
        {"a gap of two joins the runs", {{2, 0}, {5, 0}}, {0, 0}, QRegion(2, 0, 4, 1)},
        {"a gap of three keeps them apart", {{2, 0}, {6, 0}}, {0, 0}, QRegion(2, 0, 1, 1) + QRegion(6, 0, 1, 1)},
        {"equal rows make one rectangle",
         {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}},
         {0, 0},
         QRegion(1, 1, 2, 3)},
        {"either side of eight equal pixels", {{7, 2}, {16, 2}}, {0, 0}, QRegion(7, 2, 1, 1) + QRegion(16, 2, 1, 1)},
        {"the first and last pixels", {{0, 0}, {19, 9}}, {20, 10}, QRegion(20, 10, 1, 1) + QRegion(39, 19, 1, 1)},
    };
    for (const auto& c : cases) {
        const QImage shown = filled({40, 20}, k);
        QImage fresh = filled({20, 10}, k);
        for (QPoint m : c.marks) fresh.setPixel(m, x);
        EXPECT_EQ(changedPixels(shown, fresh, c.at), c.expected) << c.what;
    }
}

// The same rows compared a pixel at a time: each differing pixel a run, runs two or fewer apart joined.
QRegion changedOneByOne(const QImage& shown, const QImage& fresh, QPoint at) {
    QRegion region;
    for (int y = 0; y < fresh.height(); ++y) {
        int start = -1, end = -1;
        for (int x = 0; x < fresh.width(); ++x) {
            if (shown.pixel(at.x() + x, at.y() + y) == fresh.pixel(x, y)) continue;
            if (start >= 0 && x - end - 1 > 2) region += QRect(at.x() + start, at.y() + y, end + 1 - start, 1);
            if (start < 0 || x - end - 1 > 2) start = x;
            end = x;
        }
        if (start >= 0) region += QRect(at.x() + start, at.y() + y, end + 1 - start, 1);
    }
    return region;
}

TEST(ChangedPixels, WideRowsFindWhatAPixelByPixelCompareFinds) {
    // Rows whose width and place are no multiple of four, with differences at every offset: single pixels,
    // gaps of two and three, long runs, and runs that reach either end.
    const struct {
        const char* what;
        bool (*differs)(int x, int y);
    } cases[] = {
        {"every pixel", [](int, int) { return true; }},
        {"every k-th pixel, k growing down the rows", [](int x, int y) { return x % (y + 1) == 0; }},
        {"every k-th pixel from an odd start", [](int x, int y) { return (x + y) % (y % 5 + 2) == 0; }},
        {"runs of y pixels, y apart", [](int x, int y) { return (x / (y + 1)) % 2 == 1; }},
        {"the row's end", [](int x, int y) { return x >= 52 - y; }},
        {"the row's start", [](int x, int y) { return x <= y; }},
    };
    const QPoint at(3, 2);
    for (const auto& c : cases) {
        const QImage shown = filled({61, 16}, qRgb(10, 20, 30));
        QImage fresh = filled({53, 12}, qRgb(10, 20, 30));
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                if (c.differs(x, y)) fresh.setPixel(x, y, qRgb(10, 20, 31));
        EXPECT_EQ(changedPixels(shown, fresh, at), changedOneByOne(shown, fresh, at)) << c.what;
    }
}

TEST(ChangedPixels, APictureReachingPastTheShownOneIsComparedWhereTheyMeet) {
    const QImage shown = filled({10, 10}, qRgb(0, 0, 0));
    const QImage fresh = filled({10, 10}, qRgb(255, 255, 255));
    EXPECT_EQ(changedPixels(shown, fresh, {6, 7}), QRegion(6, 7, 4, 3));
}

TEST(ChangedPixels, JoiningKeepsEveryPixelAndStaysWithinItsSlack) {
    const struct {
        const char* what;
        QRegion exact;
        int rects; // after joining with a slack of 1.3
    } cases[] = {
        {"one rectangle", QRegion(5, 5, 10, 10), 1},
        {"the rows of one letter", QRegion(9, 0, 5, 1) + QRegion(9, 1, 4, 1) + QRegion(9, 2, 5, 1), 1},
        {"a diamond, too loose to join whole", QRegion(10, 0, 3, 1) + QRegion(9, 1, 5, 1) + QRegion(10, 2, 3, 1), 2},
        {"two letters far apart", QRegion(0, 0, 4, 4) + QRegion(100, 0, 4, 4), 2},
    };
    for (const auto& c : cases) {
        const QRegion j = joined(c.exact, 1.3);
        EXPECT_EQ(j & c.exact, c.exact) << c.what << ": every changed pixel is repainted";
        EXPECT_EQ(j.rectCount(), c.rects) << c.what;
        qint64 exactArea = 0, joinedArea = 0;
        for (const QRect& r : c.exact) exactArea += qint64(r.width()) * r.height();
        for (const QRect& r : j) joinedArea += qint64(r.width()) * r.height();
        EXPECT_LE(joinedArea, exactArea * 1.3) << c.what;
    }
}

// A clock label on a 400 x 60 pixel window (15 twips a pixel at 96 dpi).
struct Window : Form {
    Window() : Form("w") {
        width = 6000;
        height = 900;
        setBackColor({128, 0, 32});
    }
    std::vector<std::unique_ptr<Control>> owned;
};

QImage paint(ScreenPainter& painter, QImage image, const QRegion& region) {
    QPainter p(&image);
    painter.paint(p, region, image.rect());
    return image;
}

TEST(ChangedPixels, TheClockTickingRepaintsOnlyTheLettersThatChange) {
    Window w;
    w.owned.push_back(std::make_unique<Control>(w, "Label27", Kind::Label, Bounds{300, 300, 5400, 450}));
    Control& clock = w.owned.back()->init("13/12/2026  04:59:58", true).font("Arial", 12, true).colors({255, 255, 192});
    ScreenPainter painter(w, 96);
    const QRect window(0, 0, 400, 60);
    const QImage blank = filled(window.size(), 0);
    QImage shown = paint(painter, blank, window);
    for (const char* next : {"13/12/2026  04:59:59", "13/12/2026  05:00:00"}) {
        clock.setCaption(next);
        const QImage fresh = paint(painter, blank, window);
        const QRegion changed = changedPixels(shown, fresh, {});
        shown = paint(painter, shown, changed);
        EXPECT_EQ(shown, fresh) << next << ": the changed pixels alone bring the screen up to date";
        const QRect box(20, 20, 360, 30);
        EXPECT_TRUE(box.contains(changed.boundingRect())) << next;
        EXPECT_LT(changed.boundingRect().width(), box.width() / 2) << next << ": the date stays untouched";
    }
}

} // namespace
} // namespace qzr::gui
