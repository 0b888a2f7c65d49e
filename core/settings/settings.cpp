// Conversions of stored texts and the counters that always re-read the store.
#include "settings/settings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace qzr::settings {

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

namespace {
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::optional<double> toDouble(const std::string& text) {
    std::string_view s = trimBlanks(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {
// The nearest 64-bit value of a finite number, the limits for one beyond them.
int64_t clampedCount(double v) {
    constexpr double kTop = 9223372036854775808.0; // 2^63, exact as a double
    const double r = std::nearbyint(v);
    if (r >= kTop) return std::numeric_limits<int64_t>::max();
    if (r < -kTop) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(r);
}

int64_t addClamped(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
} // namespace

int64_t toCount(const std::string& text) {
    std::string_view s = trimBlanks(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t whole = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), whole);
    if (ec == std::errc() && end == s.data() + s.size()) return whole;
    // Older versions wrote a round count such as 100000 as "1e+05"; it still counts.
    auto v = toDouble(text);
    return v ? clampedCount(*v) : 0;
}

std::optional<int16_t> toInt16(const std::string& text) {
    auto v = toDouble(text);
    if (!v) return std::nullopt;
    double r = std::nearbyint(*v); // the default rounding mode rounds halves to even
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<bool> toBool(const std::string& text) {
    std::string_view s = trimBlanks(text);
    if (equalsNoCase(s, "True")) return true;
    if (equalsNoCase(s, "False")) return false;
    auto v = toDouble(text);
    if (!v) return std::nullopt;
    return *v != 0;
}

// Fixed notation: the plain shortest form would write a round count such as 100000 as "1e+05".
std::string numberText(double value) {
    char buf[512]; // room for any finite double in plain digits
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

int16_t gameType(int16_t option) { return option == 1 ? 0 : option == 2 ? 1 : 2; }

std::string read(SettingsStore& store, const Key& key) { return store.read(kApp, kSection, key.name, key.fallback); }

void write(SettingsStore& store, const Key& key, const std::string& text) {
    store.write(kApp, kSection, key.name, text);
}

void readInto(SettingsStore& store, const Key& key, int16_t& value) {
    if (auto v = toInt16(read(store, key))) value = *v;
}

void readInto(SettingsStore& store, const Key& key, bool& value) {
    if (auto v = toBool(read(store, key))) value = *v;
}

int64_t counter(SettingsStore& store, const Key& key) { return toCount(read(store, key)); }

int64_t addToCounter(SettingsStore& store, const Key& key, int64_t by) {
    int64_t written = 0;
    store.update(kApp, kSection, key.name, key.fallback, [&](const std::string& text) {
        written = addClamped(toCount(text), by);
        return std::to_string(written);
    });
    return written;
}

} // namespace qzr::settings
