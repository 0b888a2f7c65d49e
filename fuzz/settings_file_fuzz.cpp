// Fuzz target: any bytes as the settings file: read, written again, and a value put into it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "system/settings_text.h"

namespace {
using qzr::gui::SettingsText;

const char* const kKeys[] = {"Option",   "Background", "Lifelines",   "TextBlinking", "FontColor",
                             "DateTime", "Launched",   "GameStarted", "GameCompleted"};

std::string valueOf(const SettingsText& ini, const char* key) {
    std::string value;
    return ini.get("Settings", key, value) ? "=" + value : "<missing>";
}

// A value that reads back as it was put: one line, no blanks at its ends, not wrapped in quotes. Every value
// the program stores is one.
bool readsBackAsPut(std::string_view v) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (v.find_first_of("\r\n") != std::string_view::npos) return false;
    if (!v.empty() && (blank(v.front()) || blank(v.back()))) return false;
    return !(v.size() >= 2 && v.front() == '"' && v.back() == '"');
}
} // namespace

// The first byte says how much of the rest is the file; what follows it is a value to store.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view all(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t split = all.size() * data[0] / 255;
    const std::string_view file = all.substr(0, split);
    const std::string value(all.substr(split));

    SettingsText ini = SettingsText::parse(file);
    const std::string written = ini.text();
    const SettingsText again = SettingsText::parse(written);
    QZR_FUZZ_CHECK(again.text() == written); // writing a file that was read changes nothing more
    for (const char* key : kKeys) QZR_FUZZ_CHECK(valueOf(again, key) == valueOf(ini, key));

    // Whatever the value, it changes its own key only, and what it reads back as is stored as it is.
    ini.set("Settings", "Option", value);
    const SettingsText changed = SettingsText::parse(ini.text());
    if (readsBackAsPut(value)) QZR_FUZZ_CHECK(valueOf(changed, "Option") == "=" + value);
    else QZR_FUZZ_CHECK(valueOf(changed, "Option") != "<missing>");
    for (const char* key : kKeys)
        if (std::string_view(key) != "Option") QZR_FUZZ_CHECK(valueOf(changed, key) == valueOf(ini, key));
    return 0;
}
