// Strict UTF-8 checks, character counts and the look of texts of question packs.
#include "questions/pack_text.h"

#include <cstdio>

namespace qzr::questions {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed sequence at `i`, or 0. The second byte's range rules out overlong forms,
// surrogates and code points above U+10FFFF (the Unicode standard's table of well-formed sequences).
size_t sequenceAt(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    else if (c == 0xE0) length = 3, low = 0xA0;
    else if (c == 0xED) length = 3, high = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) length = 3;
    else if (c == 0xF0) length = 4, low = 0x90;
    else if (c == 0xF4) length = 4, high = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3) length = 4;
    else return 0;
    if (i + length > s.size()) return 0;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    if (second < low || second > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (!isContinuation(static_cast<unsigned char>(s[i + k]))) return 0;
    return length;
}

// The code point of the well-formed sequence of `length` bytes at `i`.
char32_t decodeAt(std::string_view s, size_t i, size_t length) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (length == 1) return c;
    char32_t cp = c & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// Calls `f(code point, offset, length)` for each character; a byte that is not UTF-8 comes as U+FFFFFFFF.
template <class F>
void forEachCharacter(std::string_view s, F f) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = sequenceAt(s, i);
        if (n == 0) {
            f(char32_t(0xFFFFFFFF), i, size_t(1));
            ++i;
        } else {
            f(decodeAt(s, i, n), i, n);
            i += n;
        }
    }
}

bool isLineBreak(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}
bool isVariationSelector(char32_t c) {
    return (c >= 0x180B && c <= 0x180D) || c == 0x180F || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}
// Format characters (general category Cf) and the default-ignorable fillers, which all draw as nothing.
bool isInvisible(char32_t c) {
    return c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0x2800 || c == 0x3164 || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A) ||
           (c >= 0xE0000 && c <= 0xE007F);
}
} // namespace

std::optional<size_t> firstBadUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        // Plain ASCII runs make up most of a pack; skip them a byte at a time without the table.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t n = sequenceAt(text, i);
        if (n == 0) return i;
        i += n;
    }
    return std::nullopt;
}

size_t characterCount(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += !isContinuation(static_cast<unsigned char>(c));
    return n;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<Unshowable> firstUnshowable(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Printable ASCII is most of a pack and never a problem.
        if (b >= 0x20 && b < 0x7F) {
            ++i;
            continue;
        }
        const size_t n = sequenceAt(text, i);
        if (n == 0) return Unshowable{Unshowable::Invisible, 0xFFFD}; // the reader refuses such files first
        const char32_t c = decodeAt(text, i, n);
        if (isLineBreak(c)) return Unshowable{Unshowable::LineBreak, c};
        if (isControl(c)) return Unshowable{Unshowable::Control, c};
        if (isInvisible(c)) return Unshowable{Unshowable::Invisible, c};
        i += n;
    }
    return std::nullopt;
}

std::string asShown(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool space = false;
    forEachCharacter(text, [&](char32_t c, size_t i, size_t n) {
        if (isSpace(c)) {
            space = !out.empty();
            return;
        }
        if (space) out += ' ';
        space = false;
        out.append(text.substr(i, n));
    });
    return out;
}

std::string lookKey(std::string_view shown) {
    std::string out;
    out.reserve(shown.size());
    forEachCharacter(shown, [&](char32_t c, size_t i, size_t n) {
        if (!isVariationSelector(c)) out.append(shown.substr(i, n));
    });
    // Nothing but spaces is left where variation selectors stood between them.
    return out.find_first_not_of(' ') == std::string::npos ? std::string() : out;
}

std::string escaped(std::string_view text, size_t maxChars) {
    std::string out;
    size_t chars = 0;
    bool cut = false;
    forEachCharacter(text, [&](char32_t c, size_t i, size_t n) {
        if (cut) return;
        if (chars++ == maxChars) {
            out += "\u2026";
            cut = true;
            return;
        }
        char buf[16];
        if (c == 0xFFFFFFFF) std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(text[i]));
        else if (c == '\\') std::snprintf(buf, sizeof buf, "\\\\");
        else if (c == '\n') std::snprintf(buf, sizeof buf, "\\n");
        else if (c == '\r') std::snprintf(buf, sizeof buf, "\\r");
        else if (c == '\t') std::snprintf(buf, sizeof buf, "\\t");
        else if (c < 0x80 && isControl(c)) std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
        else if (isControl(c) || isLineBreak(c) || isInvisible(c) || isVariationSelector(c) || (isSpace(c) && c != ' '))
            std::snprintf(buf, sizeof buf, c > 0xFFFF ? "\\U%08X" : "\\u%04X", static_cast<unsigned>(c));
        else {
            out.append(text.substr(i, n));
            return;
        }
        out += buf;
    });
    return out;
}

} // namespace qzr::questions
