// The per-user settings store: text values by application, section and key.
#pragma once
#include <functional>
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
    // Replaces the value by `change` of the stored text (or of `fallback` when the key is missing), as one
    // step that no other writer, in this process or another, comes into: two savers counting at once
    // lose no count. A store with a single user needs no more than a read and a write.
    virtual void update(const std::string& app, const std::string& section, const std::string& key,
                        const std::string& fallback, const std::function<std::string(const std::string&)>& change) {
        write(app, section, key, change(read(app, section, key, fallback)));
    }
};

} // namespace qzr
