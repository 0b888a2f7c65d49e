// Fuzz target: any bytes as the settings file: read, written again, and a value put into it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "system/ini_text.h"

namespace {
using qzr::gui::IniText;

const char* const kKeys[] = {"Option",   "Background", "Lifelines",   "TextBlinking", "FontColor",
                             "DateTime", "Launched",   "GameStarted", "GameCompleted"};

std::string valueOf(const IniText& ini, const char* key) {
    std::string value;
    return ini.get("Settings", key, value) ? "=" + value : "<missing>";
}
} // namespace

// The first byte says how much of the rest is the file; what follows it is a value to store.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view all(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t split = all.size() * data[0] / 255;
    const std::string_view file = all.substr(0, split);
    const std::string value(all.substr(split));

    IniText ini = IniText::parse(file);
    const std::string written = ini.text();
    const IniText again = IniText::parse(written);
    QZR_FUZZ_CHECK(again.text() == written); // writing a file that was read changes nothing more
    for (const char* key : kKeys) QZR_FUZZ_CHECK(valueOf(again, key) == valueOf(ini, key));

    QZR_FUZZ_CHECK(IniText::decode(IniText::encode(value)) == value);
    ini.set("Settings", "Option", value);
    const IniText changed = IniText::parse(ini.text());
    QZR_FUZZ_CHECK(valueOf(changed, "Option") == "=" + value);
    for (const char* key : kKeys)
        if (std::string_view(key) != "Option") QZR_FUZZ_CHECK(valueOf(changed, key) == valueOf(ini, key));
    return 0;
}
