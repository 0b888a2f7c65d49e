// Which pixels of a freshly painted picture differ from what the window shows: the exact area to repaint.
#pragma once
#include <QImage>
#include <QPoint>
#include <QRegion>

namespace qzr::gui {

// The pixels where `fresh`, meant for `at` in `shown`, differs from `shown`: runs along each row, which
// QRegion joins into rectangles where rows repeat. Both images have the same format of 32 bits a pixel.
QRegion changedPixels(const QImage& shown, const QImage& fresh, QPoint at);

// `exact` in fewer rectangles: neighbours (in QRegion's top-to-bottom order) are joined while the joined box
// stays within `slack` times the area it covers. Each rectangle costs a round of painting every control under
// it, so a few slightly larger ones paint faster than hundreds of exact ones.
QRegion joined(const QRegion& exact, double slack);

} // namespace qzr::gui
