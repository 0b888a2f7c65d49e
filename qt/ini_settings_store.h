// The per-user settings store kept by QSettings: one INI file per application in the user's configuration folder.
#pragma once
#include <string>

#include "settings_store.h"

namespace qzr::gui {

class IniSettingsStore : public SettingsStore {
public:
    std::string read(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& fallback) override;
    void write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& text) override;
    // The file that holds an application's values (for messages and tests).
    static std::string fileOf(const std::string& app);
};

} // namespace qzr::gui
