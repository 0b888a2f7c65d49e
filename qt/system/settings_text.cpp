// Reading and writing the settings file's text, the files of every earlier version included.
#include "system/settings_text.h"

#include "settings/settings.h"

#include <algorithm>

namespace qzr::gui {

SettingsText::Section& SettingsText::section(const std::string& name) {
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == name; });
    if (it != sections_.end()) return *it;
    sections_.push_back({name, {}});
    return sections_.back();
}

SettingsText SettingsText::parse(std::string_view bytes) {
    SettingsText ini;
    Section* current = &ini.section("");
    while (!bytes.empty()) {
        const size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        std::string_view line = settings::trimBlanks(bytes.substr(0, end));
        // A byte order mark opens a file written by some editors; anywhere at a line's start it is blank,
        // or a key written first would not read back the same.
        while (line.substr(0, 3) == "\xEF\xBB\xBF") line = settings::trimBlanks(line.substr(3));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const size_t close = line.rfind(']'); // a name may hold "]" itself: the last one closes it
            const std::string_view inner = close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
            current = &ini.section(std::string(settings::trimBlanks(inner)));
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string key(settings::trimBlanks(line.substr(0, eq)));
        if (key.empty()) continue;
        const std::string written(settings::trimBlanks(line.substr(eq + 1)));
        auto it =
            std::find_if(current->keys.begin(), current->keys.end(), [&](const auto& kv) { return kv.first == key; });
        if (it != current->keys.end()) it->second = written;
        else current->keys.emplace_back(key, written);
    }
    return ini;
}

bool SettingsText::get(const std::string& name, const std::string& key, std::string& value) const {
    for (const Section& s : sections_) {
        if (s.name != name) continue;
        for (const auto& [k, written] : s.keys)
            if (k == key) {
                // QSettings quoted a text with a comma or blanks at its ends; an escape inside is not undone,
                // as the program never stored a value that needs one.
                const bool quoted = written.size() >= 2 && written.front() == '"' && written.back() == '"';
                value = quoted ? written.substr(1, written.size() - 2) : written;
                return true;
            }
    }
    return false;
}

void SettingsText::set(const std::string& name, const std::string& key, const std::string& value) {
    std::string written = value;
    std::replace(written.begin(), written.end(), '\r', ' ');
    std::replace(written.begin(), written.end(), '\n', ' ');
    Section& s = section(name);
    auto it = std::find_if(s.keys.begin(), s.keys.end(), [&](const auto& kv) { return kv.first == key; });
    if (it != s.keys.end()) it->second = std::move(written);
    else s.keys.emplace_back(key, std::move(written));
}

std::string SettingsText::text() const {
    std::string out;
    // Keys outside any section come first and without a header, or they would join the one above them.
    for (const Section& s : sections_)
        if (s.name.empty())
            for (const auto& [k, written] : s.keys) out += k + '=' + written + '\n';
    for (const Section& s : sections_) {
        if (s.name.empty()) continue;
        if (!out.empty()) out += '\n';
        out += '[' + s.name + "]\n";
        for (const auto& [k, written] : s.keys) out += k + '=' + written + '\n';
    }
    return out;
}

} // namespace qzr::gui
