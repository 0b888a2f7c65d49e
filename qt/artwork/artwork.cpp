// The stock register: which name draws what at which design size, and the per-size cache of finished pixmaps.
#include "artwork/artwork.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

#include "board/pictures.h"
#include "paint_kit.h"

namespace art {
namespace {

using Painter = std::function<void(QPainter&, QSizeF)>;

// The cache's budget: every picture of a 4K game screen at once with room to spare, far below the 512 full-size
// pictures an unbounded cache ends up holding over a long run.
constexpr qint64 kCacheKiB = 48 * 1024;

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
        const qzr::pictures::Theme& names;
    };
    const Themed themes[] = {{Ground::Black, qzr::pictures::kThemes[0]},
                             {Ground::Blue, qzr::pictures::kThemes[1]},
                             {Ground::Red, qzr::pictures::kThemes[2]}};
    const BarFill fills[] = {BarFill::Plain, BarFill::Yellow, BarFill::Orange, BarFill::Green};
    const Lifeline lifelines[] = {Lifeline::FiftyFifty, Lifeline::Phone, Lifeline::Audience};

    for (const Themed& t : themes) {
        const Ground g = t.ground;
        add(t.names.questionBar, questionBarSize, [g](QPainter& p, QSizeF s) { drawQuestionBar(p, s, g); });
    }
    for (int f = 0; f < 4; ++f)
        for (const Themed& t : themes) {
            const Ground g = t.ground;
            const BarFill fill = fills[f];
            add(t.names.bars[f], answerBarSize, [g, fill](QPainter& p, QSizeF s) { drawAnswerBar(p, s, g, fill); });
        }
    for (bool used : {false, true})
        for (int l = 0; l < 3; ++l)
            for (const Themed& t : themes) {
                const Ground g = t.ground;
                const Lifeline which = lifelines[l];
                add(used ? t.names.used[l] : t.names.fresh[l], lifelineSize,
                    [g, which, used](QPainter& p, QSizeF s) { drawLifeline(p, s, g, which, used); });
            }
    for (const Themed& t : themes) {
        const Ground g = t.ground;
        add(t.names.crore, logoSize, [g](QPainter& p, QSizeF s) { drawLogo(p, s, g); });
    }
    using namespace qzr::pictures;
    add(kHostPanel, panelSize, drawGreyPanel);
    add(kMessagePanel, panelSize, drawGreyPanel);
    add(kHost, hostSize, drawHost);
    for (int i = 0; i < kCelebrationFrames; ++i)
        add(QString::fromStdString(celebration(i)), celebrationSize,
            [i](QPainter& p, QSizeF s) { drawCelebration(p, s, i); });
    add(kTelephone, telephoneSize, drawGreenTelephone);

    for (int i = 0; i < kTorchFrames; ++i)
        add(QString::fromStdString(torch(i)), torchSize, [i](QPainter& p, QSizeF s) { drawTorch(p, s, i); });
    add(kPortrait, portraitSize, drawPortrait);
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

// Every picture is drawn smooth, whole or in part, on whatever device.
void paint(QPainter& p, const Entry& e, QSize size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    e.draw(p, QSizeF(size));
    p.restore();
}

QImage draw(const Entry& e, QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paint(p, e, size);
    p.end();
    return img;
}

} // namespace

QPixmap picture(const QString& name, QSize size) {
    const Entry* e = find(name);
    if (!e || size.isEmpty()) return QPixmap();
    // Finished pixmaps by (name, size), bounded by their bytes: the pictures on screen stay, and one that has
    // not been shown for a while (a celebration frame, a size the preview used) goes when room is needed.
    static QCache<QString, QPixmap> cache(kCacheKiB);
    const QString key =
        name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
    if (const QPixmap* hit = cache.object(key)) return *hit;
    QPixmap pm = QPixmap::fromImage(draw(*e, size));
    const qint64 kib = qint64(size.width()) * size.height() * 4 / 1024 + 1;
    cache.insert(key, new QPixmap(pm), kib); // a picture larger than the whole budget is drawn, not kept
    return pm;
}

bool draw(QPainter& p, const QString& name, QSize size) {
    const Entry* e = find(name);
    if (!e || size.isEmpty()) return false;
    paint(p, *e, size);
    return true;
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

} // namespace art
