// QSettings in INI form under $XDG_CONFIG_HOME (or ~/.config): Parvenko.ini with a [Settings] section.
#include "ini_settings_store.h"

#include <QSettings>
#include <QStringList>

namespace qzr::gui {

namespace {
QString keyPath(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + "/" + QString::fromStdString(key);
}
} // namespace

std::string IniSettingsStore::read(const std::string& app, const std::string& section, const std::string& key,
                                   const std::string& fallback) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(app));
    const QVariant v = s.value(keyPath(section, key));
    if (!v.isValid()) return fallback;
    // A hand-edited value with commas comes back as a list; it is still one text.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(", ").toStdString();
    return v.toString().toStdString();
}

void IniSettingsStore::write(const std::string& app, const std::string& section, const std::string& key,
                             const std::string& text) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(app));
    s.setValue(keyPath(section, key), QString::fromStdString(text));
    s.sync(); // on disk now: a killed saver loses no count
}

std::string IniSettingsStore::fileOf(const std::string& app) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(app)).fileName().toStdString();
}

} // namespace qzr::gui
