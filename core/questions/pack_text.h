// Text rules of question packs: strict UTF-8, lengths in characters (code points), control characters.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace qzr::questions {

// The offset of the first byte that is not part of well-formed UTF-8 (overlong forms, surrogates and code
// points above U+10FFFF are not), or nothing when the whole text is well-formed.
std::optional<size_t> firstBadUtf8(std::string_view text);
// The number of characters of well-formed UTF-8.
size_t characterCount(std::string_view text);
// The first control character of well-formed UTF-8 (U+0000 to U+001F, U+007F to U+009F), or nothing.
std::optional<char32_t> firstControl(std::string_view text);
// Without the spaces and tabs around it.
std::string_view trimmed(std::string_view text);

} // namespace qzr::questions
