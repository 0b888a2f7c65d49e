// Which pixels of a freshly painted picture differ from what the window shows: the exact area to repaint.
#pragma once
#include <QImage>
#include <QPoint>
#include <QRegion>

namespace qzr::gui {

// The pixels where `fresh`, meant for `at` in `shown`, differs from `shown`: runs along each row, which
// QRegion joins into rectangles where rows repeat. Both images have the same format of 32 bits a pixel.
QRegion changedPixels(const QImage& shown, const QImage& fresh, QPoint at);

} // namespace qzr::gui
