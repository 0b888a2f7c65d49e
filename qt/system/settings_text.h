// The text of the settings file: [Section] headers and Key=Value lines.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qzr::gui {

// Sections and keys in file order, as every version of the program wrote them (the first ones through
// QSettings). The program stores only numbers and True or False, so a value is plain text on one line.
// Values are kept as written, so keys the program does not know, and sections of other programs, come back
// unchanged when the file is written again.
class SettingsText {
public:
    // Reads any bytes: lines without "=" and comments (";") are dropped, a repeated section joins the first,
    // a repeated key replaces the earlier value. Keys before any header belong to "".
    static SettingsText parse(std::string_view bytes);

    // The value of a key, without the quotes QSettings put around a text with a comma; false when it is missing.
    bool get(const std::string& section, const std::string& key, std::string& value) const;
    // Creates or replaces a key. The value is written as it is but for line breaks, which become spaces: a
    // value never makes a line of its own.
    void set(const std::string& section, const std::string& key, const std::string& value);
    // The file's bytes.
    std::string text() const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys; // key, value as written
    };
    Section& section(const std::string& name);
    std::vector<Section> sections_;
};

} // namespace qzr::gui
