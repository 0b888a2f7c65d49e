// A settings store that answers some keys from a run's own overrides and passes everything else through.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "settings_store.h"

namespace qzr::settings {

// Hack mode's options replace stored ones for one run; a write goes to the store beneath and a key the run
// overrides keeps answering with the override, so nothing the run was given is written back.
class OverrideStore : public SettingsStore {
public:
    OverrideStore(SettingsStore& inner, std::vector<std::pair<std::string, std::string>> overrides)
        : inner_(inner), overrides_(std::move(overrides)) {}

    std::string read(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& fallback) override {
        for (auto it = overrides_.rbegin(); it != overrides_.rend(); ++it) // the last of repeated flags wins
            if (it->first == key) return it->second;
        return inner_.read(app, section, key, fallback);
    }
    void write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& text) override {
        inner_.write(app, section, key, text);
    }
    // The counters are never overridden: their steps stay the store's own, under its lock.
    void update(const std::string& app, const std::string& section, const std::string& key, const std::string& fallback,
                const std::function<std::string(const std::string&)>& change) override {
        inner_.update(app, section, key, fallback, change);
    }

private:
    SettingsStore& inner_;
    std::vector<std::pair<std::string, std::string>> overrides_;
};

} // namespace qzr::settings
