// qzr-contact-sheet: draws every stock picture at its design size (times --scale), labelled, into one PNG.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "artwork/artwork.h"

namespace {

struct Cell {
    QString name;
    QSize picture;
    QRect box; // picture plus label, in sheet coordinates
};

constexpr int margin = 14;
constexpr int gap = 6;

int usage() {
    QTextStream(stderr) << "usage: qzr-contact-sheet OUT.png [--scale F] [--only WILDCARD]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString out;
    double scale = 1.0;
    QString only; // a wildcard on the names, to look closely at a few pictures
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--scale") && i + 1 < args.size()) {
            bool ok = false;
            scale = args[++i].toDouble(&ok);
            if (!ok || scale <= 0 || scale > 8) return usage();
        } else if (args[i] == QLatin1String("--only") && i + 1 < args.size()) {
            only = args[++i];
        } else if (out.isEmpty() && !args[i].startsWith(QLatin1String("--"))) {
            out = args[i];
        } else {
            return usage();
        }
    }
    if (out.isEmpty()) return usage();

    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(12);
    const QFontMetrics fm(labelFont);

    // Lay the cells out in rows; a new kind of picture (a new design size) starts a new row.
    std::vector<Cell> cells;
    int widest = 0, inOneRow = margin;
    const QRegularExpression filter(QRegularExpression::wildcardToRegularExpression(only.isEmpty() ? "*" : only));
    for (const QString& name : art::stockNames()) {
        if (!filter.match(name).hasMatch()) continue;
        const QSize design = art::designSize(name);
        const QSize px(std::max(1, qRound(design.width() * scale)), std::max(1, qRound(design.height() * scale)));
        const int w = std::max(px.width(), fm.horizontalAdvance(name));
        cells.push_back(Cell{name, px, QRect(0, 0, w, px.height() + gap + fm.height())});
        widest = std::max(widest, w);
        inOneRow += w + margin;
    }
    const int sheetWidth = std::max({widest + 2 * margin, std::min(int(1980 * scale), inOneRow), 420});
    const int titleHeight = fm.height() + margin;
    int x = margin, y = margin + titleHeight, rowHeight = 0;
    QSize lastDesign;
    for (Cell& c : cells) {
        const QSize design = art::designSize(c.name);
        const bool newKind = !lastDesign.isEmpty() && design != lastDesign;
        if (x > margin && (newKind || x + c.box.width() > sheetWidth - margin)) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        c.box.moveTo(x, y);
        x += c.box.width() + margin;
        rowHeight = std::max(rowHeight, c.box.height());
        lastDesign = design;
    }
    const int sheetHeight = y + rowHeight + margin;

    QImage sheet(sheetWidth, sheetHeight, QImage::Format_RGB32);
    sheet.fill(QColor(150, 150, 150));
    QPainter p(&sheet);
    p.setFont(labelFont);
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRect(margin, margin, sheetWidth - 2 * margin, fm.height()), Qt::AlignLeft,
               QStringLiteral("QZR picture stock: %1 pictures at %2 x design size").arg(cells.size()).arg(scale));
    for (const Cell& c : cells) {
        const QPoint at(c.box.left() + (c.box.width() - c.picture.width()) / 2, c.box.top());
        p.setPen(QColor(96, 96, 96));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(at - QPoint(1, 1), c.picture + QSize(1, 1)));
        p.drawPixmap(at, art::picture(c.name, c.picture));
        p.setPen(QColor(20, 20, 20));
        p.drawText(QRect(c.box.left(), c.box.top() + c.picture.height() + gap, c.box.width(), fm.height()),
                   Qt::AlignHCenter, c.name);
    }
    p.end();
    if (!sheet.save(out, "PNG")) {
        QTextStream(stderr) << "qzr-contact-sheet: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
