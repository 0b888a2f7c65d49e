// Text rules of question packs: strict UTF-8, lengths in characters (code points), what a screen cannot show.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qzr::questions {

// The offset of the first byte that is not part of well-formed UTF-8 (overlong forms, surrogates and code
// points above U+10FFFF are not), or nothing when the whole text is well-formed.
std::optional<size_t> firstBadUtf8(std::string_view text);
// The number of characters of well-formed UTF-8.
size_t characterCount(std::string_view text);
// Without the spaces and tabs around it.
std::string_view trimmed(std::string_view text);

// A character that a one-line label cannot show as written.
struct Unshowable {
    enum Kind { LineBreak, Control, Invisible } kind;
    char32_t c;
};
// The first one in well-formed UTF-8, or nothing. Line breaks: CR, LF, VT, FF, U+0085, U+2028, U+2029.
// Controls: the rest of U+0000 to U+001F and U+007F to U+009F. Invisible: format characters (zero-width space,
// non-joiner and joiner, direction marks and embeddings, word joiner, byte-order mark, soft hyphen, tags) and
// the fillers that draw as nothing (Hangul fillers, braille blank). Variation selectors pass: an emoji needs
// them, and they are ignored where texts are compared.
std::optional<Unshowable> firstUnshowable(std::string_view text);
// Well-formed UTF-8 as a screen shows it: white space (spaces, tabs and the Unicode spaces such as no-break
// and ideographic space) gone from both ends, each run of it inside one plain space.
std::string asShown(std::string_view text);
// What two shown texts are compared by: as shown, without variation selectors. Empty for a text that draws
// nothing at all.
std::string lookKey(std::string_view shown);

// A text fit to quote on a terminal or in a log: controls, line breaks, invisible characters, Unicode spaces,
// backslashes and bytes that are not UTF-8 written as escapes (\n, \x1B, \u200B, \\), and shortened to
// `maxChars` characters and an ellipsis.
std::string escaped(std::string_view text, size_t maxChars = 40);

} // namespace qzr::questions
