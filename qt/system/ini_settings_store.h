// The per-user settings store: one small INI file per application in the user's configuration folder.
#pragma once
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <string>

#include "settings_store.h"

namespace qzr::gui {

// Tells each kind of settings trouble once: a saver runs for hours and must not fill a log with it.
class SettingsNotices {
public:
    // `say` writes one line.
    explicit SettingsNotices(std::function<void(const std::string&)> say) : say_(std::move(say)) {}
    // The file cannot be used at all: the defaults stand in and nothing is saved.
    void refused(const std::string& line) { sayOnce(refusedSaid_, line); }
    // A value could not be saved; the game goes on.
    void unsaved(const std::string& line) { sayOnce(unsavedSaid_, line); }
    // The process's own notices, on standard error.
    static SettingsNotices& standardError();

private:
    void sayOnce(std::atomic<bool>& said, const std::string& line);
    std::function<void(const std::string&)> say_;
    std::atomic<bool> refusedSaid_{false}, unsavedSaid_{false};
};

// $XDG_CONFIG_HOME/<app>.ini (or ~/.config/<app>.ini), in the format QSettings used for it, so files of
// earlier versions still read. Only a regular file is read or written; anything else at that name (a link,
// a named pipe, a folder, a device), an unreadable file or one larger than kLargestFile is left alone:
// every key reads its default, and one line on standard error says so.
class IniSettingsStore : public SettingsStore {
public:
    // Far beyond the few hundred bytes of ten keys, small enough to read at every count without a stall.
    static constexpr off_t kLargestFile = 1024 * 1024;

    explicit IniSettingsStore(SettingsNotices& notices = SettingsNotices::standardError()) : notices_(notices) {}

    std::string read(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& fallback) override;
    // The file is replaced as a whole by a new one: on disk, and never half written, when this returns.
    void write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& text) override;
    // Holds a lock file beside the settings (<app>.ini.lock) across the read, the change and the write.
    void update(const std::string& app, const std::string& section, const std::string& key, const std::string& fallback,
                const std::function<std::string(const std::string&)>& change) override;

    // The file that holds an application's values (for messages and tests).
    static std::string fileOf(const std::string& app);

private:
    SettingsNotices& notices_;
};

} // namespace qzr::gui
