// The stock register: which name draws what at which design size, and the per-size cache of finished pixmaps.
#include "artwork/artwork.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

#include "paint_kit.h"

namespace art {
namespace {

using Painter = std::function<void(QPainter&, QSizeF)>;

struct Entry {
  QString name;
  QSize design;
  Painter draw;
};

const QSize questionBarSize(638, 90);
const QSize answerBarSize(318, 60);
const QSize lifelineSize(87, 45);
const QSize logoSize(282, 259);
const QSize panelSize(256, 93);
const QSize hostSize(350, 300);
const QSize celebrationSize(640, 477);
const QSize telephoneSize(49, 49);
const QSize torchSize(21, 75);
const QSize portraitSize(400, 476);

std::vector<Entry> buildRegister() {
  std::vector<Entry> r;
  auto add = [&r](QString name, QSize design, Painter draw) {
    r.push_back(Entry{std::move(name), design, std::move(draw)});
  };
  struct Themed {
    Ground ground;
    const char* questionBar;
    const char* bars[4];        // plain, yellow, orange, green
    const char* fresh[3];       // fifty-fifty, phone, audience
    const char* used[3];
    const char* logo;
  };
  // The names are the historical control names, irregular capitals included.
  const Themed themes[] = {
      {Ground::Black, "Imageblack", {"ImgBlack", "ImgYellow", "ImgOrange", "ImgGreen"},
       {"Image1", "Image2", "Image3"}, {"Image4", "Image7", "Image8"}, "blackcrore"},
      {Ground::Blue, "Imageblue", {"ImgBlue", "ImgYellowBlue", "ImgOrangeBlue", "Imggreenblue"},
       {"b50", "bphone", "baudience"}, {"b50dis", "bphonedis", "baudiencedis"}, "bcrore"},
      {Ground::Red, "Imagered", {"ImgRed", "ImgYellowRed", "ImgOrangeRed", "imggreenred"},
       {"r50", "rPhone", "rAudience"}, {"r50dis", "rphonedis", "rAudiencedis"}, "rcrore"},
  };
  const BarFill fills[] = {BarFill::Plain, BarFill::Yellow, BarFill::Orange, BarFill::Green};
  const Lifeline lifelines[] = {Lifeline::FiftyFifty, Lifeline::Phone, Lifeline::Audience};

  for (const Themed& t : themes) {
    const Ground g = t.ground;
    add(t.questionBar, questionBarSize, [g](QPainter& p, QSizeF s) { drawQuestionBar(p, s, g); });
  }
  for (int f = 0; f < 4; ++f)
    for (const Themed& t : themes) {
      const Ground g = t.ground;
      const BarFill fill = fills[f];
      add(t.bars[f], answerBarSize, [g, fill](QPainter& p, QSizeF s) { drawAnswerBar(p, s, g, fill); });
    }
  for (bool used : {false, true})
    for (int l = 0; l < 3; ++l)
      for (const Themed& t : themes) {
        const Ground g = t.ground;
        const Lifeline which = lifelines[l];
        add(used ? t.used[l] : t.fresh[l], lifelineSize,
            [g, which, used](QPainter& p, QSizeF s) { drawLifeline(p, s, g, which, used); });
      }
  for (const Themed& t : themes) {
    const Ground g = t.ground;
    add(t.logo, logoSize, [g](QPainter& p, QSizeF s) { drawLogo(p, s, g); });
  }
  add("Image13", panelSize, drawGreyPanel);
  add("Image14", panelSize, drawGreyPanel);
  add("Image6", hostSize, drawHost);
  for (int i = 0; i < 10; ++i)
    add(QStringLiteral("Image15(%1)").arg(i), celebrationSize,
        [i](QPainter& p, QSizeF s) { drawCelebration(p, s, i); });
  add("Image17", telephoneSize, drawGreenTelephone);

  for (int i = 0; i < 7; ++i)
    add(QStringLiteral("About.Image1(%1)").arg(i), torchSize,
        [i](QPainter& p, QSizeF s) { drawTorch(p, s, i); });
  add("About.Image2", portraitSize, drawPortrait);
  return r;
}

const std::vector<Entry>& stock() {
  static const std::vector<Entry> entries = buildRegister();
  return entries;
}

const Entry* find(const QString& name) {
  static const QHash<QString, int> index = [] {
    QHash<QString, int> h;
    const auto& s = stock();
    for (int i = 0; i < int(s.size()); ++i) h.insert(s[i].name, i);
    return h;
  }();
  const auto it = index.constFind(name);
  return it == index.constEnd() ? nullptr : &stock()[*it];
}

QImage render(const Entry& e, QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  e.draw(p, QSizeF(size));
  p.end();
  return img;
}

}  // namespace

QPixmap picture(const QString& name, QSize size) {
  const Entry* e = find(name);
  if (!e || size.isEmpty()) return QPixmap();
  // A handful of sizes per picture are ever shown (screen, preview, hover), so an unbounded
  // cache would do; the cap only guards against a caller that asks for endless sizes.
  static QHash<QString, QPixmap> cache;
  const QString key = name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
                      QString::number(size.height());
  const auto hit = cache.constFind(key);
  if (hit != cache.constEnd()) return *hit;
  if (cache.size() > 512) cache.clear();
  QPixmap pm = QPixmap::fromImage(render(*e, size));
  cache.insert(key, pm);
  return pm;
}

QSize designSize(const QString& name) {
  const Entry* e = find(name);
  return e ? e->design : QSize();
}

QStringList stockNames() {
  QStringList names;
  for (const Entry& e : stock()) names << e.name;
  return names;
}

}  // namespace art
