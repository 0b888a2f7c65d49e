// Tests of the picture stock: every name draws, on the right ground, opaque, cached, with the animations in step.
#include "board/pictures.h"
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainterPathStroker>
#include <QSet>
#include <QThreadPool>

#include "artwork/artwork.h"
#include "artwork/paint_kit.h"

namespace {

QImage imageOf(const QString& name, QSize size) { return art::picture(name, size).toImage(); }

bool fullyOpaque(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 255) return false;
    return true;
}

// The artwork draws exactly the pictures the game screen and the About box name.
TEST(Artwork, DrawsEveryNameOfTheCoresTableAndNoOther) {
    QStringList core;
    for (const std::string& name : qzr::pictures::stockNames()) core << QString::fromStdString(name);
    QStringList drawn = art::stockNames();
    core.sort();
    drawn.sort();
    EXPECT_EQ(drawn, core);
}

TEST(Artwork, StockHoldsEveryNameOnceInOrder) {
    const QStringList names = art::stockNames();
    const QStringList expectedStart = {
        "Imageblack",    "Imageblue",    "Imagered",  "ImgBlack",      "ImgBlue",      "ImgRed",     "ImgYellow",
        "ImgYellowBlue", "ImgYellowRed", "ImgOrange", "ImgOrangeBlue", "ImgOrangeRed", "ImgGreen",   "Imggreenblue",
        "imggreenred",   "Image1",       "b50",       "r50",           "Image2",       "bphone",     "rPhone",
        "Image3",        "baudience",    "rAudience", "Image4",        "b50dis",       "r50dis",     "Image7",
        "bphonedis",     "rphonedis",    "Image8",    "baudiencedis",  "rAudiencedis", "blackcrore", "bcrore",
        "rcrore",        "Image13",      "Image14",   "Image6"};
    ASSERT_GE(names.size(), expectedStart.size());
    EXPECT_EQ(names.mid(0, expectedStart.size()), expectedStart);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(names.contains(QStringLiteral("Image15(%1)").arg(i))) << i;
    EXPECT_TRUE(names.contains("Image17"));
    // The About box pictures come last.
    QStringList about;
    for (int i = 0; i < 7; ++i) about << QStringLiteral("About.Image1(%1)").arg(i);
    about << "About.Image2";
    EXPECT_EQ(names.mid(names.size() - about.size()), about);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.size(), 58);
}

TEST(Artwork, DesignSizes) {
    const struct {
        const char* name;
        QSize size;
    } cases[] = {
        {"Imagered", {638, 90}}, {"ImgYellowBlue", {318, 60}},  {"bcrore", {282, 259}},
        {"Image13", {256, 93}},  {"Image6", {350, 300}},        {"Image15(9)", {640, 477}},
        {"Image17", {49, 49}},   {"About.Image1(3)", {21, 75}}, {"About.Image2", {400, 476}},
    };
    for (const auto& c : cases) EXPECT_EQ(art::designSize(c.name), c.size) << c.name;
    const QSize oval = art::designSize("rAudiencedis");
    EXPECT_NEAR(oval.width(), 80, 10);
    EXPECT_NEAR(oval.height(), 50, 6);
}

TEST(Artwork, UnknownNamesAndEmptySizesGiveNothing) {
    EXPECT_TRUE(art::picture("ImgPurple", {318, 60}).isNull());
    EXPECT_TRUE(art::picture("imgblack", {318, 60}).isNull()); // names are exact, capitals included
    EXPECT_FALSE(art::designSize("ImgPurple").isValid());
    EXPECT_TRUE(art::picture("ImgBlack", {0, 60}).isNull());
}

TEST(Artwork, EveryPictureIsOpaqueAtDesignSizeAndAsAThumbnail) {
    for (const QString& name : art::stockNames()) {
        for (QSize size : {art::designSize(name), QSize(15, 12)}) {
            const QImage img = imageOf(name, size);
            ASSERT_EQ(img.size(), size) << name.toStdString();
            EXPECT_TRUE(fullyOpaque(img)) << name.toStdString() << " at " << size.width() << "x" << size.height();
        }
    }
}

TEST(Artwork, ThemedPicturesSitOnTheWindowColour) {
    // The corners of every themed picture are the theme's window colour, at the design size and at the
    // stretched sizes the screen shows them (1024x768 and 1920x1080).
    const struct {
        QRgb ground;
        QStringList names;
    } themes[] = {
        {qRgb(0, 0, 0),
         {"Imageblack", "ImgBlack", "ImgYellow", "ImgOrange", "ImgGreen", "Image1", "Image2", "Image3", "Image4",
          "Image7", "Image8", "blackcrore"}},
        {qRgb(64, 64, 192),
         {"Imageblue", "ImgBlue", "ImgYellowBlue", "ImgOrangeBlue", "Imggreenblue", "b50", "bphone", "baudience",
          "b50dis", "bphonedis", "baudiencedis", "bcrore"}},
        {qRgb(224, 32, 64),
         {"Imagered", "ImgRed", "ImgYellowRed", "ImgOrangeRed", "imggreenred", "r50", "rPhone", "rAudience", "r50dis",
          "rphonedis", "rAudiencedis", "rcrore"}},
    };
    for (const auto& t : themes)
        for (const QString& name : t.names) {
            const QSize d = art::designSize(name);
            for (QSize size :
                 {d, QSize(d.width() * 3 / 2, d.height()), QSize(d.width() * 11 / 4, d.height() * 7 / 5)}) {
                const QImage img = imageOf(name, size);
                for (QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                      QPoint(size.width() - 1, size.height() - 1)})
                    EXPECT_EQ(img.pixel(corner), t.ground)
                        << name.toStdString() << " " << size.width() << "x" << size.height();
            }
        }
}

TEST(Artwork, FriendTelephoneSitsOnTheFriendPanelColour) {
    const QImage img = imageOf("Image17", {49, 49});
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 192, 128));
}

TEST(Artwork, RepeatedRequestsShareOnePixmap) {
    const QPixmap a = art::picture("ImgOrangeRed", {470, 60});
    const QPixmap b = art::picture("ImgOrangeRed", {470, 60});
    const QPixmap c = art::picture("ImgOrangeRed", {881, 84});
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_NE(a.cacheKey(), c.cacheKey());
    EXPECT_EQ(c.size(), QSize(881, 84));
}

TEST(Artwork, TorchFramesLoopWithTheLastEqualToTheFirst) {
    QList<QImage> frames;
    for (int i = 0; i < 7; ++i) frames << imageOf(QStringLiteral("About.Image1(%1)").arg(i), {21, 75});
    EXPECT_EQ(frames[0], frames[6]);
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) EXPECT_NE(frames[i], frames[j]) << i << " " << j;
}

TEST(Artwork, CelebrationFramesAllDiffer) {
    QList<QImage> frames;
    for (int i = 0; i < 10; ++i) frames << imageOf(QStringLiteral("Image15(%1)").arg(i), {320, 238});
    for (int i = 0; i < 10; ++i)
        for (int j = i + 1; j < 10; ++j) EXPECT_NE(frames[i], frames[j]) << i << " " << j;
}

TEST(Artwork, BarRolesAreToldApartByTheirMiddleColour) {
    // The middle of each answer bar: plain is dark, the filled ones carry their hue.
    auto middle = [](const char* name) {
        const QImage img = imageOf(name, {470, 60});
        return QColor(img.pixel(235, 30));
    };
    const QColor plain = middle("ImgBlue"), yellow = middle("ImgYellowBlue"), orange = middle("ImgOrangeBlue"),
                 green = middle("Imggreenblue");
    EXPECT_LT(plain.value(), 40);
    EXPECT_GT(yellow.red(), yellow.blue() + 80);
    EXPECT_GT(yellow.green(), orange.green() + 30);
    EXPECT_GT(orange.red(), orange.green() + 60);
    EXPECT_GT(green.green(), green.red() + 50);
}

// A kept path hands out the very elements and fill rule it was built from, whatever made them.
TEST(Artwork, KeptPathsGiveBackTheirPathElementForElement) {
    QPainterPath closed;
    closed.moveTo(1, 1);
    closed.lineTo(5, 1);
    closed.cubicTo(6, 2, 6, 4, 5, 5);
    closed.closeSubpath();
    closed.moveTo(10, 10);
    closed.lineTo(12, 10);
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 6, 6);
    QPainterPath pad;
    pad.addRoundedRect(QRectF(3, -2, 8, 4), 1.5, 1.5);
    QPainterPath winding = closed;
    winding.setFillRule(Qt::WindingFill);
    QPainterPath stroke;
    stroke.moveTo(0, 0);
    stroke.cubicTo(3, -8, 9, -8, 12, 0);
    const struct {
        const char* what;
        QPainterPath path;
    } cases[] = {
        {"lines and curves, closed, then an open piece", closed},
        {"a winding fill", winding},
        {"an ellipse", ring},
        {"a union, simplified", ring.united(pad).simplified()},
        {"a stroke", QPainterPathStroker(QPen(Qt::black, 3)).createStroke(stroke)},
        {"a text's outline", art::textPath(QStringLiteral("50:50"), 19, QPointF(30, 16))},
        {"nothing", QPainterPath()},
    };
    for (const auto& c : cases) {
        const QPainterPath back = art::KeptPath(c.path).path();
        ASSERT_EQ(back.elementCount(), c.path.elementCount()) << c.what;
        EXPECT_EQ(back.fillRule(), c.path.fillRule()) << c.what;
        for (int i = 0; i < back.elementCount(); ++i) {
            const QPainterPath::Element a = back.elementAt(i), b = c.path.elementAt(i);
            EXPECT_TRUE(a.type == b.type && a.x == b.x && a.y == b.y) << c.what << ", element " << i;
        }
    }
}

// The pictures with kept paths, made on several threads at once, come out as they do alone.
TEST(Artwork, PicturesWithKeptPathsDrawAlikeOnSeveralThreads) {
    const QStringList names = {"b50", "bphone", "baudience", "bphonedis", "Image17", "bcrore"};
    const QSize size(96, 64);
    QList<QImage> alone;
    for (const QString& name : names) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        ASSERT_TRUE(art::draw(p, name, size)) << name.toStdString();
        alone << img;
    }
    QList<QImage> together(names.size() * 8);
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int i = 0; i < together.size(); ++i) {
        pool.start([&, i] {
            QImage img(size, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&img);
            art::draw(p, names[i % names.size()], size);
            p.end();
            together[i] = img;
        });
    }
    pool.waitForDone();
    for (int i = 0; i < together.size(); ++i)
        EXPECT_EQ(together[i], alone[i % names.size()]) << names[i % names.size()].toStdString();
}

// Largest difference of any colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

// A part drawn at full strength and laid on at part opacity looks as it did drawn at that alpha, the parts of a
// burst apart, on a whole picture or on a band of it; nothing of it shows outside its area or at no opacity.
TEST(Artwork, AFadedPartLooksAsItDidDrawnAtThatAlpha) {
    const QColor colour(255, 90, 160);
    QLinearGradient trail(QPointF(20, 30), QPointF(90, 70));
    trail.setColorAt(0, art::withAlpha(colour, 0));
    trail.setColorAt(1, colour);
    const auto drawAt = [&](QPainter& p, qreal alpha) {
        art::glow(p, QPointF(60, 50), 40, art::withAlpha(colour, 0.45 * alpha));
        QLinearGradient t = trail;
        t.setColorAt(1, art::withAlpha(colour, alpha));
        p.setPen(QPen(QBrush(t), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 30), QPointF(90, 70));
    };
    const auto drawFaded = [&](QPainter& p, qreal fade) {
        art::faded(p, fade, QRectF(20, 10, 80, 80),
                   [&](QPainter& q) { art::glow(q, QPointF(60, 50), 40, art::withAlpha(colour, 0.45)); });
        art::faded(p, fade, QRectF(14, 24, 82, 52), [&](QPainter& q) {
            q.setPen(QPen(QBrush(trail), 6, Qt::SolidLine, Qt::RoundCap));
            q.drawLine(QPointF(20, 30), QPointF(90, 70));
        });
    };
    const struct Case {
        const char* what;
        qreal fade;
        QTransform transform;
        int bandTop; // the picture's row at the top of the image: a band of 16 rows, or the whole (-1)
    } cases[] = {
        {"whole, plain", 0.62, {}, -1},
        {"whole, scaled", 0.24, QTransform().scale(1.6, 1.3), -1},
        {"band, scaled", 0.62, QTransform().scale(1.4, 1.4), 48},
        {"band through the glow's edge", 0.5, {}, 80},
        {"at full strength", 1, QTransform().scale(1.2, 1.2), 16},
    };
    const QSize picture(160, 140);
    for (const auto& c : cases) {
        QImage images[2];
        for (const bool fade : {false, true}) {
            QImage image(picture.width(), c.bandTop < 0 ? picture.height() : 16, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(20, 30, 60));
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(0, -std::max(c.bandTop, 0));
            p.setTransform(c.transform, true);
            fade ? drawFaded(p, c.fade) : drawAt(p, c.fade);
            p.end();
            images[fade] = image;
        }
        QImage ground(images[0].size(), images[0].format());
        ground.fill(QColor(20, 30, 60));
        EXPECT_NE(images[0], ground) << c.what;
        // Rounded twice, in the layer's premultiplied colours and again as they are laid on: a few levels.
        EXPECT_LE(largestDifference(images[0], images[1]), 3) << c.what;
    }

    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const QImage black = image;
    QPainter p(&image);
    const auto fill = [](QPainter& q) { q.fillRect(QRectF(0, 0, 64, 64), Qt::white); };
    art::faded(p, 0, QRectF(0, 0, 64, 64), fill);
    EXPECT_EQ(image, black) << "no opacity";
    art::faded(p, 0.5, QRectF(100, 100, 20, 20), fill);
    EXPECT_EQ(image, black) << "off the image";
    art::faded(p, 0.5, QRectF(8, 8, 16, 16), fill);
    p.end();
    EXPECT_NEAR(qGray(image.pixel(16, 16)), 128, 1) << "half of white over black";
    EXPECT_EQ(image.pixel(40, 40), black.pixel(40, 40)) << "outside its area";
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
