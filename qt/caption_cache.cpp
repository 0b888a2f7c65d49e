// Keeping each control's laid-out caption between paints.
#include "caption_cache.h"

#include <QPaintDevice>

#include "caption_layout.h"

namespace qzr::gui {

CaptionCache::CaptionCache() = default;
CaptionCache::~CaptionCache() = default;

const CaptionLayout& CaptionCache::layout(const Control& control, CaptionStyle style, const QPainter& p,
                                          const QSizeF& box, const std::string& text) {
    // Sizes compare exactly: QSizeF's own comparison is fuzzy, and a line break can hang on the last bit.
    Key key{style,
            text,
            p.font(),
            box.width(),
            box.height(),
            p.device()->logicalDpiX(),
            p.device()->logicalDpiY(),
            p.layoutDirection()};
    Entry& entry = entries_[&control];
    if (!entry.layout || !(entry.key == key)) {
        entry.layout = std::make_unique<CaptionLayout>(style, QString::fromStdString(text), p, box);
        entry.key = std::move(key);
    }
    return *entry.layout;
}

} // namespace qzr::gui
