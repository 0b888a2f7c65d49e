// Fuzz target: any stored text through the option and counter conversions, and a count added to it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "check.h"
#include "memory_settings_store.h"
#include "settings/settings.h"

namespace {
namespace settings = qzr::settings;

void checkNumber(const std::string& text) {
    const auto number = settings::toDouble(text);
    if (number)
        QZR_FUZZ_CHECK(settings::toDouble(settings::numberText(*number)) ==
                       *number); // the written form reads back exactly
    if (const auto option = settings::toInt16(text)) QZR_FUZZ_CHECK(number && std::nearbyint(*number) == *option);
    const auto flag = settings::toBool(text);
    if (number) QZR_FUZZ_CHECK(flag && *flag == (*number != 0));
}

void checkCounter(const std::string& text, int64_t by) {
    const int64_t count = settings::toCount(text);
    QZR_FUZZ_CHECK(settings::toCount(std::to_string(count)) == count);
    if (!settings::toDouble(text)) QZR_FUZZ_CHECK(count == 0); // not a number counts as nothing
    qzr::MemorySettingsStore store;
    store.set("GameStarted", text);
    const int64_t after = settings::addToCounter(store, settings::GameStarted, by);
    int64_t sum = 0;
    if (!__builtin_add_overflow(count, by, &sum)) QZR_FUZZ_CHECK(after == sum);
    else QZR_FUZZ_CHECK(after == (by > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min()));
    QZR_FUZZ_CHECK(store.get("GameStarted") == std::to_string(after));
}
} // namespace

// The first eight bytes, when there are that many, are the amount to add; the rest is the stored text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int64_t by = 1;
    if (size >= sizeof by) {
        std::memcpy(&by, data, sizeof by);
        data += sizeof by;
        size -= sizeof by;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkNumber(text);
    checkCounter(text, by);
    return 0;
}
