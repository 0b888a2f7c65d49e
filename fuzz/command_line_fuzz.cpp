// Fuzz target: any command line through the mode selection, the preview window's id and the rejection text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "check.h"
#include "saver/startup.h"

namespace {
using qzr::saver::Mode;

// The trailing digits of the text without its outer spaces, worked out the slow, obvious way.
std::optional<int32_t> trailingNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::string s = text.substr(first, text.find_last_not_of(' ') - first + 1);
    size_t i = s.size();
    while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
    if (i == s.size()) return std::nullopt;
    int64_t value = 0;
    for (size_t k = i; k < s.size(); ++k) {
        value = value * 10 + (s[k] - '0');
        if (value > INT32_MAX) return std::nullopt;
    }
    return static_cast<int32_t>(value);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const Mode mode = qzr::saver::selectMode(line);
    if (line.empty()) QZR_FUZZ_CHECK(mode == Mode::Options);
    if (line.size() >= 2) {
        // The first two characters choose, whatever their letter case; the preview and the password change
        // also need the window id that ends the line, and without one the line is rejected.
        std::string swapped = line;
        for (size_t i = 0; i < 2; ++i)
            if ((swapped[i] >= 'a' && swapped[i] <= 'z') || (swapped[i] >= 'A' && swapped[i] <= 'Z'))
                swapped[i] ^= 0x20;
        QZR_FUZZ_CHECK(qzr::saver::selectMode(swapped) == mode);
        const std::string tail = trailingNumber(line) ? " 7" : "tail";
        QZR_FUZZ_CHECK(qzr::saver::selectMode(line.substr(0, 2) + tail) == mode);
        if (mode == Mode::Preview || mode == Mode::Password) QZR_FUZZ_CHECK(trailingNumber(line).has_value());
    }
    QZR_FUZZ_CHECK(qzr::saver::cmdHwnd(line) == trailingNumber(line));
    const std::string message = qzr::saver::rejectionText(line);
    QZR_FUZZ_CHECK(message.find(line) != std::string::npos);
    return 0;
}
