// Keeping each control's laid-out caption between paints.
#include "painting/caption_cache.h"

#include <QPaintDevice>

#include "painting/caption_layout.h"

namespace qzr::gui {

CaptionCache::CaptionCache() = default;
CaptionCache::~CaptionCache() = default;

CaptionCache::Key CaptionCache::keyOf(CaptionStyle style, const QPainter& p, const QSizeF& box,
                                      const std::string& text) {
    // Sizes compare exactly: QSizeF's own comparison is fuzzy, and a line break can hang on the last bit.
    return {style,
            text,
            p.font(),
            box.width(),
            box.height(),
            p.device()->logicalDpiX(),
            p.device()->logicalDpiY(),
            p.layoutDirection()};
}

void CaptionCache::keepFont(const Entry& entry, Key& key) {
    // Fonts that compare equal hold the same attributes; the device's resolution is part of the key.
    if (entry.layout && entry.key.font == key.font && entry.key.dpiY == key.dpiY) key.font = entry.key.font;
}

const CaptionLayout& CaptionCache::layout(const Control& control, CaptionStyle style, const QPainter& p,
                                          const QSizeF& box, const std::string& text) {
    Key key = keyOf(style, p, box, text);
    Entry& entry = entries_[&control];
    if (!entry.layout || !(entry.key == key)) {
        keepFont(entry, key);
        entry.layout = std::make_unique<CaptionLayout>(style, QString::fromStdString(text), key.font, p, box);
        entry.key = std::move(key);
    }
    entry.drawn = true;
    return *entry.layout;
}

std::optional<QRectF> CaptionCache::inkChanged(const Control& control, CaptionStyle style, const QPainter& p,
                                               const QSizeF& box, const std::string& text) {
    const auto found = entries_.find(&control);
    if (found == entries_.end() || !found->second.layout) return std::nullopt;
    Entry& entry = found->second;
    Key key = keyOf(style, p, box, text);
    if (!entry.drawn) return std::nullopt;
    if (entry.key == key) return QRectF();
    Key alike = key; // laid out as the one drawn but for the text
    alike.text = entry.key.text;
    if (!(entry.key == alike)) return std::nullopt;
    keepFont(entry, key);
    auto fresh = std::make_unique<CaptionLayout>(style, QString::fromStdString(text), key.font, p, box);
    const std::optional<QRectF> ink = fresh->inkChangedFrom(*entry.layout);
    entry.layout = std::move(fresh);
    entry.key = std::move(key);
    entry.drawn = false;
    return ink;
}

} // namespace qzr::gui
