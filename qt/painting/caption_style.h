// How a caption is set in its box, apart from the layouts so headers that name it stay free of the text engine.
#pragma once

namespace qzr::gui {

enum class CaptionStyle {
    Wrapped, // a label's: lines broken between words to the box's width, those that fit its height
    Centred, // a button's: one line in the middle of the box, as QPainter::drawText with Qt::AlignCenter
};

} // namespace qzr::gui
