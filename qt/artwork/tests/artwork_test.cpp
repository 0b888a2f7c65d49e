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
  const QStringList expectedStart = {"Imageblack", "Imageblue", "Imagered", "ImgBlack", "ImgBlue", "ImgRed",
                                     "ImgYellow", "ImgYellowBlue", "ImgYellowRed", "ImgOrange", "ImgOrangeBlue",
                                     "ImgOrangeRed", "ImgGreen", "Imggreenblue", "imggreenred", "Image1", "b50",
                                     "r50", "Image2", "bphone", "rPhone", "Image3", "baudience", "rAudience",
                                     "Image4", "b50dis", "r50dis", "Image7", "bphonedis", "rphonedis", "Image8",
                                     "baudiencedis", "rAudiencedis", "blackcrore", "bcrore", "rcrore", "Image13",
                                     "Image14", "Image6"};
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
  const struct { const char* name; QSize size; } cases[] = {
      {"Imagered", {638, 90}},      {"ImgYellowBlue", {318, 60}}, {"bcrore", {282, 259}},
      {"Image13", {256, 93}},       {"Image6", {350, 300}},       {"Image15(9)", {640, 477}},
      {"Image17", {49, 49}},        {"About.Image1(3)", {21, 75}}, {"About.Image2", {400, 476}},
  };
  for (const auto& c : cases) EXPECT_EQ(art::designSize(c.name), c.size) << c.name;
  const QSize oval = art::designSize("rAudiencedis");
  EXPECT_NEAR(oval.width(), 80, 10);
  EXPECT_NEAR(oval.height(), 50, 6);
}

TEST(Artwork, UnknownNamesAndEmptySizesGiveNothing) {
  EXPECT_TRUE(art::picture("ImgPurple", {318, 60}).isNull());
  EXPECT_TRUE(art::picture("imgblack", {318, 60}).isNull());  // names are exact, capitals included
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
  const struct { QRgb ground; QStringList names; } themes[] = {
      {qRgb(0, 0, 0), {"Imageblack", "ImgBlack", "ImgYellow", "ImgOrange", "ImgGreen", "Image1", "Image2",
                       "Image3", "Image4", "Image7", "Image8", "blackcrore"}},
      {qRgb(64, 64, 192), {"Imageblue", "ImgBlue", "ImgYellowBlue", "ImgOrangeBlue", "Imggreenblue", "b50",
                           "bphone", "baudience", "b50dis", "bphonedis", "baudiencedis", "bcrore"}},
      {qRgb(224, 32, 64), {"Imagered", "ImgRed", "ImgYellowRed", "ImgOrangeRed", "imggreenred", "r50",
                           "rPhone", "rAudience", "r50dis", "rphonedis", "rAudiencedis", "rcrore"}},
  };
  for (const auto& t : themes)
    for (const QString& name : t.names) {
      const QSize d = art::designSize(name);
      for (QSize size : {d, QSize(d.width() * 3 / 2, d.height()), QSize(d.width() * 11 / 4, d.height() * 7 / 5)}) {
        const QImage img = imageOf(name, size);
        for (QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                              QPoint(size.width() - 1, size.height() - 1)})
          EXPECT_EQ(img.pixel(corner), t.ground) << name.toStdString() << " " << size.width() << "x"
                                                 << size.height();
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

// The drawings' own gradient brush paints what Qt's gradient paints, under any transform, on a band of a
// picture, through a pen, at part opacity, made for a rectangle or for the path it fills; a gradient it does not
// make (a radial one with its focal point off the centre) is Qt's.
TEST(Artwork, GradientBrushPaintsWhatQtsGradientPaints) {
  QLinearGradient down(0, 10, 0, 90);
  down.setColorAt(0, QColor(250, 210, 60));
  down.setColorAt(1, QColor(120, 40, 0));
  QLinearGradient sideways(12, 0, 80, 0);
  sideways.setColorAt(0, QColor(80, 44, 16));
  sideways.setColorAt(0.35, QColor(156, 96, 44));
  sideways.setColorAt(1, QColor(52, 28, 10));
  QLinearGradient slant(QPointF(-30, 5), QPointF(70, 60));
  slant.setColorAt(0, QColor(120, 170, 255, 150));
  slant.setColorAt(0.6, QColor(120, 170, 255, 40));
  slant.setColorAt(1, QColor(120, 170, 255, 0));
  QRadialGradient glowing(QPointF(50, 40), 45);
  glowing.setColorAt(0, QColor(255, 200, 80, 200));
  glowing.setColorAt(0.4, QColor(255, 200, 80, 90));
  glowing.setColorAt(1, QColor(255, 200, 80, 0));
  QConicalGradient turning(QPointF(45, 40), 60);
  for (int i = 0; i <= 8; ++i) turning.setColorAt(i / 8.0, i % 2 ? QColor(168, 110, 16) : QColor(255, 240, 170));
  QRadialGradient face(QPointF(30, 30), 50);
  face.setColorAt(0, QColor(255, 224, 190));
  face.setColorAt(0.7, QColor(226, 170, 130));
  face.setColorAt(1, QColor(170, 110, 84));

  const struct Case {
    const char* what;
    const QGradient* gradient;
    QTransform transform;
    int bandTop;  // the picture's row at the top of the image: a band of 16 rows, or the whole (-1)
    enum { Ellipse, Pen, Rect, Beam, Stroke } fill;  // the last two made for the path, not its bounds
    qreal opacity;
    int within = 1;  // levels of any channel
  } cases[] = {
      {"linear, plain", &down, {}, -1, Case::Ellipse, 1},
      {"linear across, scaled, on a band", &sideways, QTransform().scale(1.5, 2.5), 16, Case::Ellipse, 1},
      {"linear, several stops fading, scaled and turned", &slant, QTransform().scale(1.7, 1.3).rotate(25), -1,
       Case::Ellipse, 1},
      {"radial glow, moved and scaled", &glowing, QTransform::fromTranslate(7.3, -4.6).scale(1.4, 1.4), -1,
       Case::Ellipse, 1},
      {"radial, stretched", &face, QTransform().scale(2.2, 0.9), -1, Case::Ellipse, 1},
      {"radial on a band", &glowing, QTransform().scale(1.5, 1.5), 48, Case::Ellipse, 1},
      {"linear on a band", &slant, QTransform().scale(1.2, 1.2), 32, Case::Ellipse, 1},
      {"linear through a pen", &down, QTransform().scale(1.3, 1.3), -1, Case::Pen, 1},
      {"linear filling a rectangle, scaled, on a band", &slant, QTransform().scale(1.6, 1.6), 64, Case::Rect, 1},
      {"radial at part opacity", &face, {}, -1, Case::Ellipse, 0.55},
      // Qt works out the turn about the centre by its own formula: two levels, near the centre.
      {"conical, turned", &turning, QTransform().rotate(-20).scale(1.2, 1.2), -1, Case::Ellipse, 1, 2},
      {"conical on a band", &turning, QTransform().scale(1.4, 1.4), 40, Case::Rect, 1, 2},
      {"linear over a slanting beam, turned, on a band", &slant, QTransform().rotate(8).scale(1.3, 1.3), 48,
       Case::Beam, 1},
      {"radial over a slanting beam on a band", &glowing, QTransform().scale(1.2, 1.2), 24, Case::Beam, 1},
      {"linear along a wide bent line on a band", &down, QTransform().scale(1.4, 1.4), 56, Case::Stroke, 1},
  };
  const QSize picture(160, 128);
  const QRectF shape(8, 6, 90, 70);
  for (const auto& c : cases) {
    QImage byQt, byBrush;
    for (const bool ours : {false, true}) {
      const int rows = c.bandTop < 0 ? picture.height() : 16;
      QImage image(picture.width(), rows, QImage::Format_ARGB32_Premultiplied);
      image.fill(QColor(20, 30, 60));
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.translate(0, -std::max(c.bandTop, 0));
      p.setTransform(c.transform, true);
      p.setOpacity(c.opacity);
      const QRectF area = shape.adjusted(-4, -4, 4, 4);
      QPainterPath beam(QPointF(0, 0));  // from the top left corner down to the right, widening
      beam.lineTo(QPointF(100, 80));
      beam.lineTo(QPointF(70, 95));
      beam.closeSubpath();
      QPainterPath bent(shape.topLeft());
      bent.lineTo(shape.center() + QPointF(20, 0));
      bent.lineTo(shape.bottomLeft());
      const QBrush brush = !ours                   ? QBrush(*c.gradient)
                           : c.fill == Case::Beam   ? art::gradientBrush(p, *c.gradient, beam)
                           : c.fill == Case::Stroke ? art::gradientBrush(p, *c.gradient, bent, 6)
                                                    : art::gradientBrush(p, *c.gradient, area);
      if (c.fill == Case::Beam) {
        p.setPen(Qt::NoPen);
        p.fillPath(beam, brush);
      } else if (c.fill == Case::Stroke) {
        p.strokePath(bent, QPen(brush, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      } else if (c.fill == Case::Pen) {
        p.setPen(QPen(brush, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shape.topLeft(), shape.bottomRight());
      } else if (c.fill == Case::Rect) {
        p.fillRect(shape, brush);
      } else {
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.drawEllipse(shape);
      }
      p.end();
      (ours ? byBrush : byQt) = image;
    }
    EXPECT_NE(byQt, QImage(byQt.size(), byQt.format())) << c.what;
    EXPECT_LE(largestDifference(byQt, byBrush), c.within) << c.what;
  }

  QRadialGradient offCentre(QPointF(50, 50), 30, QPointF(40, 45));
  QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  EXPECT_EQ(art::gradientBrush(p, offCentre, QRectF(0, 0, 32, 32)).style(), Qt::RadialGradientPattern);
  // Drawn nowhere on the image: nothing is made.
  EXPECT_EQ(art::gradientBrush(p, down, QRectF(100, 100, 20, 20)).style(), Qt::NoBrush);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
