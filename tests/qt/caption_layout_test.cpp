// A button caption laid out once lands on the very pixels QPainter::drawText gives it, kept and drawn again.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <memory>

#include "painting/caption_layout.h"

namespace qzr::gui {
namespace {

QFont buttonFont(int pixels, bool bold = true) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setBold(bold);
    f.setPixelSize(pixels);
    return f;
}

// Draws on a grey image in the button's colours, as the screen painter does, by `draw`.
template <typename Draw>
QImage picture(const QFont& font, Draw draw) {
    QImage image(160, 60, QImage::Format_RGB32);
    image.fill(QColor(64, 64, 64));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    p.setPen(QColor(255, 192, 128));
    draw(p);
    return image;
}

TEST(CaptionLayout, AButtonCaptionDrawsWhereDrawTextDrawsIt) {
    const struct {
        const char* what;
        QString caption;
        QFont font;
        QRectF box;
    } cases[] = {
        {"a short caption", "OK", buttonFont(11), {20, 10, 45, 25}},
        {"a box at a fraction of a pixel", "Cancel", buttonFont(11), {20.4, 10.6, 45.3, 24.7}},
        {"an odd free width and height", "Yes", buttonFont(13), {21, 11, 46, 23}},
        {"a big font", "Lock", buttonFont(29), {5, 3, 140, 50}},
        {"a caption wider than its box: cut", "Lock Kar Diya Jai", buttonFont(14), {30, 15, 60, 25}},
        {"a font taller than its box: cut", "OK", buttonFont(40), {30, 15, 60, 20}},
        {"a trailing space", "OK ", buttonFont(11), {20, 10, 45, 25}},
        {"an ampersand, shown as itself", "Fifty & Fifty", buttonFont(11, false), {10, 10, 120, 25}},
        {"Devanagari", QString::fromUtf8("ठीक है"), buttonFont(16), {10, 10, 120, 30}},
        {"a line break, left to drawText", "Two\nlines", buttonFont(11), {10, 5, 120, 50}},
        {"a tab, left to drawText", "A\tB", buttonFont(11), {10, 5, 120, 50}},
    };
    for (const auto& c : cases) {
        const QImage expected = picture(c.font, [&](QPainter& p) { p.drawText(c.box, Qt::AlignCenter, c.caption); });
        std::unique_ptr<CaptionLayout> layout;
        const QImage drawn = picture(c.font, [&](QPainter& p) {
            layout = std::make_unique<CaptionLayout>(CaptionStyle::Centred, c.caption, p, c.box.size());
            layout->draw(p, c.box);
        });
        EXPECT_EQ(drawn, expected) << c.what;
        // Drawn again from the kept lines, somewhere else in a box of the same size.
        const QRectF moved = c.box.translated(7.5, 3);
        const QImage again = picture(c.font, [&](QPainter& p) { layout->draw(p, moved); });
        EXPECT_EQ(again, picture(c.font, [&](QPainter& p) { p.drawText(moved, Qt::AlignCenter, c.caption); }))
            << c.what << ", drawn again";
    }
}

// Where the caption sits hangs on fractions of a pixel (the line's unrounded height, the box's size and
// place), so every font size the screens use is tried against boxes of whole and fractional sizes.
TEST(CaptionLayout, AtEverySizeAButtonCaptionSitsWhereDrawTextPutsIt) {
    for (int pixels = 6; pixels <= 40; ++pixels)
        for (double height : {7.0, 12.5, 19.0, 26.3, 41.0})
            for (double top : {10.0, 10.4}) {
                const QRectF box(12.5, top, 17.0 + 2.3 * pixels, height);
                const QFont font = buttonFont(pixels, pixels % 2 == 0);
                const QImage expected = picture(font, [&](QPainter& p) { p.drawText(box, Qt::AlignCenter, "Lock"); });
                const QImage drawn = picture(font, [&](QPainter& p) {
                    CaptionLayout(CaptionStyle::Centred, "Lock", p, box.size()).draw(p, box);
                });
                EXPECT_EQ(drawn, expected) << pixels << " px in a box " << box.width() << " x " << height;
            }
}

} // namespace
} // namespace qzr::gui
