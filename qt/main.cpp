// qzr: the screen saver program. The command line picks the run mode; the core does the rest.
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QThreadPool>
#include <QMessageBox>
#include <QScreen>

#include "system/console.h"
#include "dialogs/options_dialog.h"
#include "hack_mode.h"
#include "saver/hack_options.h"
#include "saver/startup.h"
#include "system/ini_settings_store.h"
#include "system/memory_tuning.h"
#include "questions/check_questions.h"
#include "system/real_clock.h"
#include "screen_window.h"

namespace {

using qzr::gui::ScreenWindow;
using qzr::gui::X11WindowServices;

constexpr const char* kTitle = "QZR Screen Saver";

// Qt's own options and whether each takes a value; Qt reads them, the run mode is in what is left.
bool isQtOption(const std::string& arg, bool& takesValue) {
    static const char* const withValue[] = {"-platform",   "-display", "-geometry",     "-qwindowgeometry", "-style",
                                            "-stylesheet", "-plugin",  "-qwindowtitle", "-qwindowicon",     "-session"};
    static const char* const alone[] = {"-reverse", "-nograb", "-dograb", "-sync"};
    for (const char* o : withValue)
        if (arg == o) return takesValue = true;
    for (const char* o : alone)
        if (arg == o) return !(takesValue = false);
    return false;
}

std::vector<std::string> ourArguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        bool takesValue = false;
        if (isQtOption(argv[i], takesValue)) i += takesValue ? 1 : 0;
        else args.emplace_back(argv[i]);
    }
    return args;
}

std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
    return text;
}

// A display the windows can open on: another Qt platform, or an X server that answers. The connection that
// asked the X server is kept for the window services.
bool haveDisplay(const std::vector<std::string>& qtArgs, X11WindowServices::Connection& connection) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return true;
    for (size_t i = 0; i + 1 < qtArgs.size(); ++i)
        if (qtArgs[i] == "-platform" && qtArgs[i + 1].rfind("xcb", 0) != 0) return true;
    connection = X11WindowServices::openConnection();
    return connection != nullptr;
}

int noDisplay() {
    const QByteArray name = qgetenv("DISPLAY");
    qzr::gui::printError(
        "qzr: no display to show the screen saver on (" +
        (name.isEmpty() ? std::string("DISPLAY is not set") : "cannot open display " + name.toStdString()) + ")");
    return 1;
}

// `qzr --check-questions FILE...`: the problems of question packs, before they go where the saver reads them.
// A report that could not be written all (a full disk) is no answer: status 2, as for a wrong command line.
int checkQuestions(const std::vector<std::string>& files) {
    const auto report = qzr::questions::checkQuestionFiles(files);
    if (!qzr::questions::writeLines(report.lines, report.exitStatus == 2 ? stderr : stdout)) {
        const int error = errno;
        qzr::gui::printError(std::string("qzr: the report could not be written: ") + std::strerror(error));
        return 2;
    }
    return report.exitStatus;
}

// Everything the program's windows live on, for the life of the program.
class App : public qzr::saver::Front {
public:
    explicit App(X11WindowServices::Connection connection)
        : connection_(std::move(connection)), firstWindows_(std::make_unique<X11WindowServices>(connection_)),
          shared_{store_,
                  clock_,
                  QCoreApplication::applicationDirPath().toStdString(),
                  QZR_INSTALL_BINDIR,
                  QZR_INSTALL_LIBEXECDIR,
                  [](const std::string& line) { qzr::gui::printError("qzr: " + line); }} {}

    void showOptionsDialog() override { qzr::gui::showOptionsDialog(store_); }

    // The saver covers every monitor, one game each; the preview is one game, laid out for the primary screen.
    void createGameScreen(bool isPreview) override {
        const QList<QScreen*> monitors = QGuiApplication::screens();
        for (int i = 0; i < (isPreview ? 1 : int(monitors.size())); ++i) {
            QScreen* monitor = isPreview ? QGuiApplication::primaryScreen() : monitors[i];
            const QRect area = monitor ? monitor->geometry() : QRect(0, 0, 1024, 768);
            auto windows = i == 0 ? std::move(firstWindows_) : std::make_unique<X11WindowServices>(connection_);
            auto& s = screens_.emplace_back(std::make_unique<ScreenWindow>(std::move(windows), shared_, area.size(),
                                                                           monitor ? monitor->logicalDotsPerInch() : 96,
                                                                           isPreview, i == 0, &banks_));
            if (i == 0) s->windows->onParentDestroyed = [this] { closeAll(); };
            QObject::connect(s->widget.get(), &qzr::gui::GameWidget::closed, [this] { closeAll(); });
            s->widget->setGeometry(area);
            if (!isPreview) {
                s->widget->show();
                s->windows->makeTopmost();
            }
            s->widget->start();
        }
    }

    void showStopMessage(const std::string& text) override {
        QMessageBox box(QMessageBox::Critical, kTitle, QString::fromStdString(text), QMessageBox::Ok);
        box.exec();
    }

    void printError(const std::string& line) override { qzr::gui::printError(line); }

    // The services the start-up routine asks before a screen exists; the first screen takes them over.
    X11WindowServices& windows() { return firstWindows_ ? *firstWindows_ : *screens_.front()->windows; }

private:
    // A key, a click or the movement rule on any monitor ends the saver on all of them.
    void closeAll() {
        for (auto& s : screens_)
            if (!s->screen->closed()) s->screen->close();
        QCoreApplication::exit(0);
    }

    X11WindowServices::Connection connection_;
    std::unique_ptr<X11WindowServices> firstWindows_;
    qzr::gui::IniSettingsStore store_;
    qzr::gui::SystemClock clock_;
    ScreenWindow::Shared shared_;
    qzr::questions::RunBanks banks_; // before the screens, which share its bank
    std::vector<std::unique_ptr<ScreenWindow>> screens_;
};

// The password mode opens no window and needs no display.
class ConsoleFront : public qzr::saver::Front {
public:
    void showOptionsDialog() override {}
    void createGameScreen(bool) override {}
    void showStopMessage(const std::string& text) override { qzr::gui::printError("qzr: " + text); }
    void printError(const std::string& line) override { qzr::gui::printError(line); }
};

std::vector<std::string> qtArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

// Pictures are drawn in Qt's pool of threads now and then, and Qt keeps font engines for each thread that
// draws text (the font file mapped, its shaping tables, its glyphs: about half a megabyte for the pictures'
// one font) for as long as the thread lives; a thread that ends when its work is done takes them with it.
// Starting one costs less than one drawing.
void endPoolThreadsWhenIdle() { QThreadPool::globalInstance()->setExpiryTimeout(0); }

int runHack(int argc, char** argv, const std::vector<std::string>& args) {
    std::string error;
    const auto options = qzr::saver::parseHackOptions(args, error);
    if (!options) {
        qzr::gui::printError("qzr: " + error);
        return 2;
    }
    if (options->help) {
        std::fputs(qzr::saver::hackUsage().c_str(), stdout);
        return 0;
    }
    X11WindowServices::Connection connection;
    if (!haveDisplay(qtArguments(argc, argv), connection)) return noDisplay();
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "xcb"); // window ids are X11 ids
    QApplication app(argc, argv);
    QApplication::setApplicationName(kTitle);
    endPoolThreadsWhenIdle();
    return qzr::gui::runHackMode(*options, std::move(connection), QZR_INSTALL_BINDIR, QZR_INSTALL_LIBEXECDIR);
}

} // namespace

int main(int argc, char** argv) {
    qzr::gui::tuneMemory();
    const std::vector<std::string> args = ourArguments(argc, argv);
    if (!args.empty() && args[0] == "--check-questions") return checkQuestions({args.begin() + 1, args.end()});
    if (qzr::saver::isHackCommandLine(args)) return runHack(argc, argv, args);

    const std::string commandLine = joined(args);
    const auto mode = qzr::saver::selectMode(commandLine);
    // The password mode needs no display; a rejected line without one is said on standard error.
    X11WindowServices::Connection connection;
    const bool display = mode != qzr::saver::Mode::Password && haveDisplay(qtArguments(argc, argv), connection);
    if (mode == qzr::saver::Mode::Password || (mode == qzr::saver::Mode::Rejected && !display)) {
        ConsoleFront front;
        X11WindowServices windows(std::move(connection));
        return qzr::saver::startup(commandLine, windows, front).exitCode;
    }
    if (!display) return noDisplay();
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "xcb"); // window ids are X11 ids
    QApplication app(argc, argv);
    QApplication::setApplicationName(kTitle);
    endPoolThreadsWhenIdle();
    App front(std::move(connection));
    const auto result = qzr::saver::startup(commandLine, front.windows(), front);
    return result.runEventLoop ? app.exec() : result.exitCode;
}
