// An in-memory settings store for tests and the simulator; it reports every write.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "settings_store.h"

namespace qzr {

class MemorySettingsStore : public SettingsStore {
public:
    std::string read(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& fallback) override {
        auto it = values.find({app, section, key});
        return it == values.end() ? fallback : it->second;
    }
    void write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& text) override {
        values[{app, section, key}] = text;
        ++writes;
        if (onWrite) onWrite(key, text);
    }

    // Shortcuts for the program's own application and section.
    void set(const std::string& key, const std::string& text) { values[{"Parvenko", "Settings", key}] = text; }
    std::string get(const std::string& key) const {
        auto it = values.find({"Parvenko", "Settings", key});
        return it == values.end() ? std::string("<missing>") : it->second;
    }
    bool has(const std::string& key) const { return values.count({"Parvenko", "Settings", key}) > 0; }

    std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
    int writes = 0;
    std::function<void(const std::string& key, const std::string& text)> onWrite;
};

} // namespace qzr
