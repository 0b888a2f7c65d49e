// The per-user settings store: text values by application, section and key.
#pragma once
#include <string>

namespace qzr {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or `fallback` when the key is missing. Reading never creates a key.
    virtual std::string read(const std::string& app, const std::string& section, const std::string& key,
                             const std::string& fallback) = 0;
    // Creates or replaces the value; it is on disk when this returns.
    virtual void write(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& text) = 0;
};

} // namespace qzr
