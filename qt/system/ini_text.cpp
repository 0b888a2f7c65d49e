// Reading and writing the INI text of the settings file, compatible with the files QSettings made before.
#include "system/ini_text.h"

#include "settings/settings.h"

#include <algorithm>

namespace qzr::gui {

namespace {
bool plain(const std::string& value) {
    return std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '+' || c == '-';
    });
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Undoes one backslash escape starting after the backslash at `s[i]`; returns the index after it.
size_t unescape(std::string_view s, size_t i, std::string& out) {
    if (i >= s.size()) return i; // a lone backslash at the end continues a line in QSettings: nothing to add
    const char c = s[i++];
    switch (c) {
    case 'a': out += '\a'; return i;
    case 'b': out += '\b'; return i;
    case 'f': out += '\f'; return i;
    case 'n': out += '\n'; return i;
    case 'r': out += '\r'; return i;
    case 't': out += '\t'; return i;
    case 'v': out += '\v'; return i;
    case 'x': {
        unsigned code = 0;
        for (int n = 0; n < 4 && i < s.size() && hexDigit(s[i]) >= 0; ++n) code = code * 16 + hexDigit(s[i++]);
        appendUtf8(out, code);
        return i;
    }
    default:
        if (c >= '0' && c <= '7') {
            unsigned code = c - '0';
            for (int n = 0; n < 2 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++n) code = code * 8 + (s[i++] - '0');
            appendUtf8(out, code);
            return i;
        }
        out += c; // \\ \" \' \? and anything unknown stand for themselves
        return i;
    }
}
} // namespace

std::string IniText::decode(std::string_view written) {
    std::string out;
    for (size_t i = 0; i < written.size();) {
        const char c = written[i++];
        if (c == '"') continue; // quotes only protect what they hold
        if (c == '\\') i = unescape(written, i, out);
        else out += c;
    }
    // QSettings marks its typed values with "@" and doubles the "@" of a text that starts with one.
    if (out.size() >= 2 && out[0] == '@' && out[1] == '@') out.erase(0, 1);
    return out;
}

std::string IniText::encode(const std::string& value) {
    if (plain(value)) return value;
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    if (!value.empty() && value.front() == '@') out += '@';
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') out += '\\', out += c;
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (u < 0x20 || u == 0x7F) out += "\\x00", out += kHex[u >> 4], out += kHex[u & 15]; // four digits: nothing after it joins
        else out += c;
    }
    return out + '"';
}

IniText::Section& IniText::section(const std::string& name) {
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == name; });
    if (it != sections_.end()) return *it;
    sections_.push_back({name, {}});
    return sections_.back();
}

IniText IniText::parse(std::string_view bytes) {
    IniText ini;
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
        auto it = std::find_if(current->keys.begin(), current->keys.end(), [&](const auto& kv) { return kv.first == key; });
        if (it != current->keys.end()) it->second = written;
        else current->keys.emplace_back(key, written);
    }
    return ini;
}

bool IniText::get(const std::string& name, const std::string& key, std::string& value) const {
    for (const Section& s : sections_) {
        if (s.name != name) continue;
        for (const auto& [k, written] : s.keys)
            if (k == key) {
                value = decode(written);
                return true;
            }
    }
    return false;
}

void IniText::set(const std::string& name, const std::string& key, const std::string& value) {
    Section& s = section(name);
    auto it = std::find_if(s.keys.begin(), s.keys.end(), [&](const auto& kv) { return kv.first == key; });
    if (it != s.keys.end()) it->second = encode(value);
    else s.keys.emplace_back(key, encode(value));
}

std::string IniText::text() const {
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
