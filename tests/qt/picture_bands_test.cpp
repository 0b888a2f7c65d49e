// Pictures made in bands of rows: a repaint of any part gives the pixels the first drawing gave, whatever is
// kept, and what is kept (packed) stays within its budget; the first frame's pictures arrive band by band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QThreadPool>

#include "painting/first_pictures.h"
#include "painting/packed_pixels.h"
#include "forms/control.h"
#include "painting/picture_bands.h"

namespace qzr::gui {
namespace {

const QColor kWindow(64, 64, 192);

// The picture drawn at `box` on a window-coloured image, where it meets `clip`.
void drawOn(QImage& image, PictureBands& bands, const QString& name, const QRect& box, const QRect& clip) {
    QPainter p(&image);
    p.setClipRect(clip);
    p.fillRect(clip, kWindow);
    ASSERT_TRUE(bands.draw(p, name, box, clip)) << name.toStdString();
}

TEST(PictureBands, RepaintingAnyPartGivesThePixelsOfTheFirstDrawing) {
    const struct {
        const char* name;
        QRect box;
    } cases[] = {
        {"ImgBlue", {13, 40, 441, 43}},       // an answer bar, its edge rows in bands of their own
        {"Imageblue", {0, 100, 600, 77}},     // the question bar, across the whole window
        {"Image6", {71, 3, 330, 211}},        // the host, many bands
        {"bcrore", {500, 300, 91, 57}},       // the logo, a band and a bit
        {"Image15(4)", {150, 120, 357, 201}}, // a celebration frame
        {"Imageblue", {0, 200, 3840, 170}},   // the question bar across a 4K window: drawn a few rows at a time
    };
    QRandomGenerator random(17);
    for (const auto& c : cases) {
        PictureBands first(1 << 20);
        QImage whole(std::max(600, c.box.right() + 1), 400, QImage::Format_RGB32);
        drawOn(whole, first, c.name, c.box, whole.rect());
        for (qint64 budget : {qint64(0), qint64(1) << 20}) { // nothing kept, or every band kept
            PictureBands bands(budget);
            QImage image = whole.copy();
            for (int i = 0; i < 12; ++i) {
                const QPoint corner(random.bounded(image.width()), random.bounded(400));
                const QSize reach(1 + random.bounded(image.width() / 3), 1 + random.bounded(120));
                const QRect clip = QRect(corner, reach) & image.rect();
                drawOn(image, bands, c.name, c.box, clip);
                ASSERT_EQ(image, whole) << c.name << " repainted at " << clip.x() << "," << clip.y() << " "
                                        << clip.width() << "x" << clip.height() << ", budget " << budget;
            }
            EXPECT_LE(bands.bytes(), budget) << c.name;
        }
    }
}

TEST(PictureBands, ABandMadeOnAnotherThreadIsTheBandMadeHere) {
    const QSize size(330, 211);
    for (int index : {0, 6, PictureBands::count(size) - 1}) {
        QImage there;
        std::thread([&] { there = PictureBands::make("Image6", size, index); }).join();
        EXPECT_EQ(there, PictureBands::make("Image6", size, index)) << "band " << index;
        EXPECT_EQ(there.size(), PictureBands::band(size, index).size());
    }
}

TEST(PictureBands, KeptBandsAreNotMadeAgainAndTheLeastRecentlyDrawnGoFirst) {
    const QRect box(0, 0, 100, 40); // three bands
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter p(&image);
    PictureBands bands(1 << 20);
    bands.draw(p, "ImgBlue", box, box);
    bands.draw(p, "ImgBlue", box, box);
    EXPECT_EQ(bands.made(), 3);
    bands.draw(p, "ImgRed", box, box);
    EXPECT_EQ(bands.made(), 6);
    bands.setBudget(bands.bytes() - 1); // ImgBlue's first band goes
    bands.draw(p, "ImgRed", box, box);
    EXPECT_EQ(bands.made(), 6);
    bands.draw(p, "ImgBlue", box, QRect(0, 0, 100, 1));
    EXPECT_EQ(bands.made(), 7);
    bands.setBudget(0);
    EXPECT_EQ(bands.bytes(), 0);
}

TEST(PictureBands, AMissMakesTheRestOfThePictureWithinHalfTheBudget) {
    const QRect box(0, 0, 300, 80); // five bands
    QImage image(300, 80, QImage::Format_RGB32);
    QPainter p(&image);
    PictureBands roomy(1 << 20);
    roomy.draw(p, "ImgBlue", box, QRect(0, 40, 300, 1)); // band 2, then 3, 4, 0 and 1
    EXPECT_EQ(roomy.made(), 5);
    roomy.draw(p, "ImgBlue", box, box);
    EXPECT_EQ(roomy.made(), 5) << "the rest of a repaint finds them";
    PictureBands none(0);
    none.draw(p, "ImgBlue", box, QRect(0, 40, 300, 1));
    EXPECT_EQ(none.made(), 1) << "only the band drawn when nothing can be kept";
}

TEST(PictureBands, ABarsBandsAreKeptInATenthOfTheirPixelsBytes) {
    const QRect box(0, 0, 882, 85); // an answer bar on a 1920 x 1080 screen
    QImage image(box.size(), QImage::Format_RGB32);
    QPainter p(&image);
    for (const char* bar : {"ImgBlue", "ImgYellowBlue", "Imageblue", "Image13", "Image14"}) {
        PictureBands bands(1 << 20);
        bands.draw(p, bar, box, box);
        EXPECT_LT(bands.bytes(), 882 * 85 * 4 / 10) << bar;
    }
}

TEST(PackedPixels, UnpackGivesBackEveryPixel) {
    // Rows as text, one letter a pixel: runs at either end, runs of two (kept as they are) and of three
    // (packed), a row of one pixel, a row of one run, nothing repeated.
    const struct {
        const char* what;
        std::vector<const char*> rows;
    } cases[] = {
        {"a bar's rows", {"abbbbbbbbbbbc", "aabbbbbbbbbcc", "bbbbbbbbbbbbb"}},
        {"runs of two and three", {"aabbbccdddde", "abcabcabcabc"}},
        {"runs touching both ends", {"aaaabbbbcccc", "aaaaaaaaaaab", "abbbbbbbbbbb"}},
        {"one pixel a row", {"a", "b", "b"}},
        {"nothing repeats", {"abcdefghijkl"}},
    };
    for (const auto& c : cases) {
        const int width = int(std::strlen(c.rows[0]));
        QImage image(width, int(c.rows.size()), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgba(c.rows[y][x], 7 * y, 0, 255));
        const PackedPixels packed(image);
        QImage back(image.size(), image.format());
        back.fill(Qt::white);
        packed.unpack(back.bits(), back.bytesPerLine());
        EXPECT_EQ(back, image) << c.what;
        EXPECT_EQ(packed.size(), image.size());
        // Every part of it on its own, into rows wider than the part: the part exactly, nothing beside it.
        for (int top = 0; top < image.height(); ++top)
            for (int bottom = top; bottom < image.height(); ++bottom)
                for (int left = 0; left < width; ++left)
                    for (int right = left; right < width; ++right) {
                        const QRect part(QPoint(left, top), QPoint(right, bottom));
                        QImage into(part.width() + 2, part.height(), image.format());
                        into.fill(Qt::white);
                        packed.unpack(into.bits(), into.bytesPerLine(), part);
                        EXPECT_EQ(into.copy(0, 0, part.width(), part.height()), image.copy(part))
                            << c.what << " part " << left << "," << top << " to " << right << "," << bottom;
                        for (int y = 0; y < part.height(); ++y)
                            for (int x = part.width(); x < into.width(); ++x)
                                ASSERT_EQ(into.pixel(x, y), qRgb(255, 255, 255)) << c.what << " wrote beside the part";
                    }
    }
    QImage noise(97, 5, QImage::Format_ARGB32_Premultiplied); // every pixel its own
    QRandomGenerator random(5);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.generate() | 0xff000000u);
    QImage back(noise.size(), noise.format());
    PackedPixels(noise).unpack(back.bits(), back.bytesPerLine());
    EXPECT_EQ(back, noise);
}

TEST(PictureBands, AnUnknownNameDrawsNothingAndSaysSo) {
    PictureBands bands(1 << 20);
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(kWindow);
    const QImage before = image.copy();
    QPainter p(&image);
    EXPECT_FALSE(bands.draw(p, "ImgPurple", QRect(10, 10, 100, 40), image.rect()));
    p.end();
    EXPECT_EQ(image, before);
    EXPECT_EQ(bands.bytes(), 0);
}

} // namespace
} // namespace qzr::gui

namespace qzr::gui {
namespace {

struct OneImage : Form {
    OneImage() : Form("w") { setBackColor({64, 64, 192}); }
    Control& image(const char* name, Bounds twips, const char* picture) {
        owned.push_back(std::make_unique<Control>(*this, name, Kind::Image, twips));
        return owned.back()->pic(picture);
    }
    std::vector<std::unique_ptr<Control>> owned;
};

// Events are handled until `done` holds or the pool has nothing left to deliver.
void handleEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

TEST(FirstPictures, APictureArrivesBandByBandAndARepaintMeanwhileDrawsOnlyTheArrivedRows) {
    OneImage form;
    const Control& bar = form.image("ImgA", {0, 0, 3000, 1500}, "ImgBlue");
    const QRect box(10, 20, 300, 70); // five bands
    QImage canvas(400, 200, QImage::Format_RGB32);
    struct Arrival {
        int index;
        QRect area;
        QRect drawn; // where a repaint at that moment draws the picture
    };
    std::vector<Arrival> arrived;
    std::unique_ptr<FirstPictures> first;
    first = std::make_unique<FirstPictures>(
        [&](const QString& name, QSize size, int index, QImage band, const QRect& area) {
            EXPECT_EQ(name, "ImgBlue");
            EXPECT_EQ(size, box.size());
            EXPECT_EQ(band, PictureBands::make(name, size, index)) << "band " << index;
            QPainter p(&canvas);
            p.setClipRect(canvas.rect());
            const bool nothing = first->draw(p, bar, box);
            arrived.push_back({index, area, nothing ? QRect() : p.clipBoundingRect().toAlignedRect()});
        });
    {
        QPainter p(&canvas);
        first->collect();
        EXPECT_TRUE(first->draw(p, bar, box)) << "the first frame leaves the picture out";
    }
    first->start();
    handleEventsUntil([&] { return arrived.size() == 5; });
    ASSERT_EQ(arrived.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(arrived[i].index, i);
        EXPECT_EQ(arrived[i].area, PictureBands::band(box.size(), i).translated(box.topLeft()));
        // The rows arrived so far, then (once the last is in) the whole canvas: the picture is drawn whole.
        const QRect drawn = i < 4 ? QRect(10, 20, 300, (i + 1) * PictureBands::kRows) : canvas.rect();
        EXPECT_EQ(arrived[i].drawn, drawn) << "after band " << i;
    }
}

TEST(FirstPictures, AControlThatChangesWhileItsPictureArrivesGetsNoMoreBands) {
    OneImage form;
    const Control& bar = form.image("ImgA", {0, 0, 3000, 1500}, "ImgBlue");
    const Control& logo = form.image("Image12", {0, 0, 1000, 1000}, "bcrore");
    std::vector<QString> arrived;
    std::unique_ptr<FirstPictures> first;
    first = std::make_unique<FirstPictures>([&](const QString& name, QSize, int, QImage, const QRect&) {
        arrived.push_back(name);
        if (arrived.size() == 1) first->forget(bar); // the bar changes: its change repaints it whole
    });
    QImage canvas(400, 200, QImage::Format_RGB32);
    {
        QPainter p(&canvas);
        first->collect();
        first->draw(p, bar, QRect(0, 0, 300, 70));
        first->draw(p, logo, QRect(0, 100, 60, 40));
    }
    first->start();
    handleEventsUntil([&] { return arrived.size() == 4; });
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(arrived, std::vector<QString>({"ImgBlue", "bcrore", "bcrore", "bcrore"}))
        << "the bar's first band, then the logo's three";
    QPainter p(&canvas);
    EXPECT_FALSE(first->draw(p, bar, QRect(0, 0, 300, 70)));
    EXPECT_FALSE(p.hasClipping());
}

} // namespace
} // namespace qzr::gui
