// The settings store over the INI file: guarded reads, locked atomic updates, and one line per kind of trouble.
#include "system/ini_settings_store.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "system/console.h"
#include "system/file_lock.h"
#include "system/settings_text.h"
#include "system/settings_file.h"

namespace qzr::gui {

namespace {
std::string configFolder() {
    // The XDG rule: a relative XDG_CONFIG_HOME is ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.config";
    const passwd* pw = ::getpwuid(::getuid());
    return std::string(pw ? pw->pw_dir : "") + "/.config";
}

std::string refusalLine(const std::string& path, const std::string& why) {
    return "qzr: the settings file " + path + " " + why + ": using the defaults and saving nothing to it";
}

std::string unsavedLine(const std::string& path, const std::string& why) {
    return "qzr: cannot save the settings to " + path + " (" + why + "); the game goes on without saving them";
}
} // namespace

void SettingsNotices::sayOnce(std::atomic<bool>& said, const std::string& line) {
    if (!said.exchange(true)) say_(line);
}

SettingsNotices& SettingsNotices::standardError() {
    static SettingsNotices notices([](const std::string& line) { printError(line); });
    return notices;
}

std::string IniSettingsStore::fileOf(const std::string& app) { return configFolder() + "/" + app + ".ini"; }

std::string IniSettingsStore::read(const std::string& app, const std::string& section, const std::string& key,
                                   const std::string& fallback) {
    const std::string path = fileOf(app);
    const FileRead file = readRegularFile(path, kLargestFile);
    if (file.state == FileRead::State::Refused) notices_.refused(refusalLine(path, file.why));
    std::string value;
    if (file.state != FileRead::State::Read || !SettingsText::parse(file.bytes).get(section, key, value))
        return fallback;
    return value;
}

void IniSettingsStore::write(const std::string& app, const std::string& section, const std::string& key,
                             const std::string& text) {
    update(app, section, key, "", [&](const std::string&) { return text; });
}

void IniSettingsStore::update(const std::string& app, const std::string& section, const std::string& key,
                              const std::string& fallback,
                              const std::function<std::string(const std::string&)>& change) {
    const std::string path = fileOf(app);
    std::error_code ec; // a folder that cannot be made shows below, when the file cannot be written
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Without the lock (a link or a folder in its place, or a process that keeps it) the update still
    // happens: a count that may be lost is better than a screen that waits.
    FileLock lock(path + ".lock", std::chrono::seconds(1));
    const FileRead file = readRegularFile(path, kLargestFile);
    if (file.state == FileRead::State::Refused) {
        notices_.refused(refusalLine(path, file.why));
        return;
    }
    SettingsText ini = SettingsText::parse(file.bytes);
    std::string value;
    if (!ini.get(section, key, value)) value = fallback;
    ini.set(section, key, change(value));
    const std::string failure = replaceFile(path, ini.text(), file.mode);
    if (!failure.empty()) notices_.unsaved(unsavedLine(path, failure));
}

} // namespace qzr::gui
