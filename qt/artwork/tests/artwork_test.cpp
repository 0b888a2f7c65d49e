// Tests of the picture stock: every name draws, on the right ground, opaque, cached, with the animations in step.
#include "board/pictures.h"
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QSet>

#include "artwork/artwork.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
