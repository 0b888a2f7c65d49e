// The keys of the settings store, their defaults, the text conversions and the usage counters.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings_store.h"

namespace qzr::settings {

inline constexpr const char* kApp = "Parvenko";
inline constexpr const char* kSection = "Settings";

struct Key {
    const char* name;
    const char* fallback;
};
inline constexpr Key Option{"Option", "2"};
inline constexpr Key Background{"Background", "2"};
inline constexpr Key Lifelines{"Lifelines", "2"};
inline constexpr Key TextBlinking{"TextBlinking", "2"};
inline constexpr Key FontColor{"FontColor", "1"};
inline constexpr Key DateTime{"DateTime", "True"};
// Where questions come from: 1 built-in only, 2 built-in and the person's packs, 3 the packs only.
inline constexpr Key Questions{"Questions", "1"};
inline constexpr Key Launched{"Launched", "0"};
inline constexpr Key GameStarted{"GameStarted", "0"};
inline constexpr Key GameCompleted{"GameCompleted", "0"};

// The text without the spaces and tabs around it.
std::string_view trimBlanks(std::string_view s);
// A 16-bit integer from a number text (spaces around it allowed, halves round to even),
// or nothing when the text is not a number or does not fit.
std::optional<int16_t> toInt16(const std::string& text);
// "True"/"False" in any letter case, or a number that is true when non-zero.
std::optional<bool> toBool(const std::string& text);
// A number text as a double, or nothing.
std::optional<double> toDouble(const std::string& text);
// A counter's value from its text: whole digits exactly (a double would drop the last digit past 2^53),
// any other number rounded with halves to even and held within 64 bits, and a text that is not a number as 0.
int64_t toCount(const std::string& text);
// The shortest decimal text of a number in plain digits: 7, 12, 100000, 2.5.
std::string numberText(double value);

// The game type of a stored "Option" number: 1 Fast (0), 2 Blinking (1), and any other number the show-like
// style (2), as the options dialog reads it, so that no stored number leaves the game without a reveal.
int16_t gameType(int16_t option);

// Reads `key` with its default.
std::string read(SettingsStore& store, const Key& key);
void write(SettingsStore& store, const Key& key, const std::string& text);

// Reads a 16-bit option into `value`; an unconvertible text leaves `value` as it was.
void readInto(SettingsStore& store, const Key& key, int16_t& value);
void readInto(SettingsStore& store, const Key& key, bool& value);

// A counter as a number; a text that is not a number counts as 0.
int64_t counter(SettingsStore& store, const Key& key);
// Reads the counter afresh, adds `by` (stopping at the 64-bit limits) and writes the result back in plain
// digits, as one step of the store: a count made by another saver at the same moment is not lost.
// Returns the value written.
int64_t addToCounter(SettingsStore& store, const Key& key, int64_t by = 1);

} // namespace qzr::settings
