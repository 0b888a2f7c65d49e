// Desktop services over Qt: default handler for addresses, detached programs, files and the PATH.
#include "dialogs/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace qzr::gui {

bool QtDesktopServices::openAddress(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

bool QtDesktopServices::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const auto& a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args);
}

bool QtDesktopServices::fileExists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }

std::optional<std::string> QtDesktopServices::findOnPath(const std::string& program) {
    const QString found = QStandardPaths::findExecutable(QString::fromStdString(program));
    if (found.isEmpty()) return std::nullopt;
    return found.toStdString();
}

} // namespace qzr::gui
