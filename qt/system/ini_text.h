// The text of an INI settings file as QSettings writes it: [Section] headers and Key=Value lines.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qzr::gui {

// Sections and keys in file order. Values are kept as written, so keys the program does not know,
// and sections of other programs, come back unchanged when the file is written again.
class IniText {
public:
    // Reads any bytes: lines without "=" and comments (";" or "#") are dropped, a repeated section
    // joins the first, a repeated key replaces the earlier value. Keys before any header belong to "".
    static IniText parse(std::string_view bytes);

    // The value of a key as text, its quotes and escapes undone; false when the key is missing.
    bool get(const std::string& section, const std::string& key, std::string& value) const;
    // Creates or replaces a key, quoting the value when plain text would not read back the same.
    void set(const std::string& section, const std::string& key, const std::string& value);
    // The file's bytes.
    std::string text() const;

    // A value as it is written after "=", and back.
    static std::string encode(const std::string& value);
    static std::string decode(std::string_view written);

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys; // key, value as written
    };
    Section& section(const std::string& name);
    std::vector<Section> sections_;
};

} // namespace qzr::gui
